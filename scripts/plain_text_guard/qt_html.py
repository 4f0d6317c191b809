"""What Qt 6.4 reads as HTML: the classes, their calls that take text, and
the calls that hand such objects out.

A table, not logic: when Qt adds a class or a call that reads markup, it is
named here.
"""
import re

# Classes named only on lines the allow-list names: each shows what it is
# given as rich text, or guesses, through more calls than are worth
# following. Their headers likewise.
NAMED_ONLY = {
    "QMessageBox", "QInputDialog", "QProgressDialog", "QErrorMessage", "QSplashScreen", "QWizard", "QWizardPage",
    "QTextBrowser", "QTextEdit", "QTextDocument", "QTextDocumentFragment", "QStaticText", "QGraphicsTextItem",
    "QWhatsThis", "QToolTip", "QMetaProperty",
}
NAMED_ONLY_HEADERS = re.compile(
    r"^(?:Qt\w+/)?(?:q(?:messagebox|inputdialog|progressdialog|errormessage|splashscreen|wizard|textbrowser|textedit"
    r"|textdocument|textdocumentfragment|statictext|graphicsitem|whatsthis|tooltip|toolbar)\.h"
    r"|Qt(?:Widgets|Gui|Charts)"
    r"|" + "|".join(sorted(NAMED_ONLY | {"QToolBar"})) + r")$"
)

# A tool bar shows each of its actions in a tool button, whose tool tip is
# the action's text unless the action was given one.
ACTION_TIP_CLASSES = {"QToolBar"}

# The chart kit draws every title, name, label and format as HTML, with no
# plain mode. Its objects are followed: whatever reaches one of these calls
# passes through an escape first.
CHART_CLASS = re.compile(
    r"^Q(?:Chart|PolarChart|ChartView|Legend|\w*LegendMarker|\w*Series|\w*Axis|PieSlice|BarSet|BoxSet|CandlestickSet)$"
)
CHART_BASES = {
    "QPolarChart": "QChart",
    "QLineSeries": "QXYSeries", "QSplineSeries": "QLineSeries", "QScatterSeries": "QXYSeries",
    "QXYSeries": "QAbstractSeries", "QAreaSeries": "QAbstractSeries", "QPieSeries": "QAbstractSeries",
    "QBoxPlotSeries": "QAbstractSeries", "QCandlestickSeries": "QAbstractSeries",
    "QAbstractBarSeries": "QAbstractSeries", "QBarSeries": "QAbstractBarSeries",
    "QStackedBarSeries": "QAbstractBarSeries", "QPercentBarSeries": "QAbstractBarSeries",
    "QHorizontalBarSeries": "QAbstractBarSeries", "QHorizontalStackedBarSeries": "QAbstractBarSeries",
    "QHorizontalPercentBarSeries": "QAbstractBarSeries",
    "QValueAxis": "QAbstractAxis", "QCategoryAxis": "QValueAxis", "QBarCategoryAxis": "QAbstractAxis",
    "QDateTimeAxis": "QAbstractAxis", "QLogValueAxis": "QAbstractAxis", "QColorAxis": "QAbstractAxis",
}

ALL = "all"
CONSTRUCTOR = "<constructor>"
RICH_LABEL = "QLabel:rich"  # a label told to read rich text

# For each class, the calls that show a text, with the positions of the
# arguments that are text: a tuple, ALL, or a dict by the number of
# arguments where overloads differ (a slice or a list of them is no text).
TEXT_CALLS = {
    "QChart": {"setTitle": (0,)},
    "QAbstractSeries": {"setName": (0,)},
    "QPieSeries": {"append": {2: (0,)}},
    "QPieSlice": {"setLabel": (0,), CONSTRUCTOR: (0,)},
    "QXYSeries": {"setPointLabelsFormat": (0,), "setPointConfiguration": ALL, "setPointsConfiguration": ALL},
    "QAreaSeries": {"setPointLabelsFormat": (0,)},
    "QAbstractBarSeries": {"setLabelsFormat": (0,)},
    "QBarSet": {"setLabel": (0,), CONSTRUCTOR: (0,)},
    "QBoxSet": {"setLabel": (0,), CONSTRUCTOR: ALL},
    "QAbstractAxis": {"setTitleText": (0,)},
    "QValueAxis": {"setLabelFormat": (0,)},
    "QLogValueAxis": {"setLabelFormat": (0,)},
    "QDateTimeAxis": {"setFormat": (0,)},
    "QBarCategoryAxis": {
        "append": (0,), "insert": (1,), "replace": (0, 1), "setCategories": (0,),
        "setMin": (0,), "setMax": (0,), "setRange": (0, 1),
    },
    "QCategoryAxis": {"append": {2: (0,)}, "replaceLabel": (0, 1)},
    "QLegendMarker": {"setLabel": (0,)},
    # Named only, but followed too: an exempted object does not vouch for
    # every text given to it later.
    "QMessageBox": {"setText": (0,)},
    "QTextEdit": {"setText": (0,), "append": (0,)},
    "QTextBrowser": {"setText": (0,), "append": (0,)},
    "QWizardPage": {"setTitle": (0,)},
    "QStaticText": {"setText": (0,)},
    "QToolBar": {"addAction": ALL},
    RICH_LABEL: {"setText": (0,)},
}

# Calls of Qt's that hand out an object of the chart kit, whatever they are
# called on.
CHART_ACCESSORS = {
    "chart": "QChart", "legend": "QLegend", "markers": "QLegendMarker", "series": "QAbstractSeries",
    "slices": "QPieSlice", "slice": "QPieSlice", "barSets": "QBarSet", "barset": "QBarSet", "boxSets": "QBoxSet",
    "sets": "QCandlestickSet", "axes": "QAbstractAxis", "attachedAxes": "QAbstractAxis", "axisX": "QAbstractAxis",
    "axisY": "QAbstractAxis", "append": "QPieSlice",
}


def chart_ancestors(name):
    """`name` and the classes of the chart kit it derives from."""
    while name:
        yield name
        if name in CHART_BASES:
            name = CHART_BASES[name]
        elif name.endswith("LegendMarker") and name != "QLegendMarker":
            name = "QLegendMarker"
        else:
            name = ""


def text_positions(class_name, method, count):
    """The positions of the text arguments of `method` called with `count` arguments on a `class_name`:
    a set, ALL, or None when the call shows no text."""
    found = set()
    classes = TEXT_CALLS if class_name == "?" else [c for c in chart_ancestors(class_name) if c in TEXT_CALLS]
    for name in classes:
        positions = TEXT_CALLS[name].get(method)
        if isinstance(positions, dict):
            positions = positions.get(count)
        if positions == ALL:
            return ALL
        if positions:
            found.update(positions)
    return found or None


def shows_text(class_name, method):
    """Whether `method` of a `class_name` shows a text it is given, with some number of arguments."""
    return any(text_positions(class_name, method, count) for count in range(8))


def is_html_class(name):
    """Whether an object of the Qt class `name` shows some text it is given as HTML."""
    return name in NAMED_ONLY or name in ACTION_TIP_CLASSES or name == RICH_LABEL or bool(CHART_CLASS.match(name))
