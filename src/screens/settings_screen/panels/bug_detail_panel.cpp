/*
 * Turns one log entry into the body of a dialog: a column of three labels made by the same helper
 * and holding the title, the error text and the short date with the time. The body is built before
 * the base dialog is constructed, because it is passed to it as an argument. A field the entry
 * lacks gives an empty label, so the column has the same three labels for every entry.
 */
#include "bug_detail_panel.h"

#include <QLabel>
#include <QVBoxLayout>

#include "common/widgets/plain_label.h"

namespace settings {

namespace {

// With the label's own direction set to left to right, AlignLeft means the left edge even when the
// application runs right to left, where Qt would mirror it.
QLabel* line(const QString& text, int pointSize, const QString& name) {
    auto* label = new widgets::PlainLabel(text);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setLayoutDirection(Qt::LeftToRight);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont font = label->font();
    font.setPointSize(pointSize);
    label->setFont(font);
    return label;
}

// The first lines of a text; a long stack of lines would make the dialog
// lay out far more than anyone reads.
QString firstLines(const QString& text, int count) { return text.section(u'\n', 0, count - 1); }

QWidget* bodyOf(const model::Bug& bug) {
    auto* body = new QWidget;
    body->setLayoutDirection(Qt::LeftToRight);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    // A title of six lines is cut to its first four; a shorter one passes whole.
    column->addWidget(line(firstLines(QString::fromStdString(bug.title.value_or("")), 4), 20, "bugTitle"));
    column->addWidget(line(firstLines(QString::fromStdString(bug.errorText.value_or("")), 200), 14, "bugText"));
    const auto at = BugLog::dateOf(bug);
    column->addWidget(line(at ? BugLog::shortDate(*at) + QStringLiteral("  ") + BugLog::timeText(*at) : QString(), 11,
                           "bugDate"));
    return body;
}

}  // namespace

// The entry is dereferenced before the dialog exists, so `bug` must not be null.
BugDetailPanel::BugDetailPanel(const BugPtr& bug, QWidget* parent)
    : widgets::CustomDialog({.width = 550,
                             .title = BugLog::dateOf(*bug) ? BugLog::longDate(*BugLog::dateOf(*bug)) : QString(),
                             .body = bodyOf(*bug)},
                            parent) {
    setObjectName(QStringLiteral("bugDetailPanel"));
}

}  // namespace settings
