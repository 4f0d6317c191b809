#pragma once

#include <QStringList>
#include <optional>

#include "app/shell/page.h"
#include "screens/ware_screen/services/ware_form_tools.h"
#include "ware_setup.h"
#include "screens/ware_screen/services/ware_store.h"

class QLabel;
class QRadioButton;
class QVBoxLayout;

namespace app {
class UserProvider;
class WareProvider;
}  // namespace app
namespace imaging {
class MultiImageHolder;
struct ImagesChange;
}  // namespace imaging
namespace widgets {
class ActionButton;
class CounterTextfield;
class CustomFloatActionButton;
class CustomTextField;
class DropListModel;
class PriceTextField;
class TextController;
class WareSuggestionTextField;
}  // namespace widgets

namespace ware {

class TagsBar;

// The page on which one ware is made or changed. The save copies the
// ware's pictures into the wares' picture folder, writes the ware and only
// then reports success; a change closes the page, a new ware empties the
// texts for the next one. Nothing is lost on a failure: every number field is
// read first, and a failed copy or write is recorded and shown with the
// form as it was.
class AddWareScreen final : public app::Page {
    Q_OBJECT
public:
    static inline const QStringList kUnits{"piece", "meter",  "kilogram", "square_meter", "cubic_meter",
                                           "liter", "gram",   "branch",   "pack",         "bundle",
                                           "megabyte", "gigabyte", "shell", "pair",       "millimeter"};

    AddWareScreen(WarePtr ware, WareSetup setup, QWidget* parent = nullptr);
    ~AddWareScreen() override;

    bool isChange() const { return original_ != nullptr; }
    WareFormTexts texts() const;
    void setTexts(const WareFormTexts& texts);
    const QString& unit() const { return unit_; }
    const QStringList& tags() const { return tags_; }
    int64_t saleIndex() const { return saleIndex_; }
    std::optional<double> warningQuantity() const { return warningQuantity_; }
    const std::optional<QString>& mainImagePath() const { return mainImagePath_; }
    const std::optional<QStringList>& imageList() const { return imageList_; }
    const QStringList& deletedImages() const { return deletedImages_; }
    bool nameExists() const { return nameExists_; }
    bool serialExists() const { return serialExists_; }
    QString finalPriceText() const;
    std::optional<QString> fieldError(const QString& field) const;

    // The actions of the page's controls.
    void changeImages(const imaging::ImagesChange& change);
    void chooseSaleIndex(int64_t index);
    void chooseUnit(const QString& unit);
    void setTags(const QStringList& tags);
    void setWarningQuantity(std::optional<double> limit);
    void pickSuggestion(const WarePtr& ware);
    void openWarningPanel();
    void openCreateGroupPanel();
    // The save button: true once the ware was written.
    bool save();

    widgets::CustomFloatActionButton* saveButton() const { return saveButton_; }
    TagsBar* tagsBar() const { return tagsBar_; }

protected:
    void rebuild() override;
    void retranslate() override;
    void showEvent(QShowEvent* event) override;

private:
    struct Fields;

    void build();
    void buildPicturesAndGroup(QVBoxLayout* column);
    void buildNameAndSerial(QVBoxLayout* column);
    void buildStock(QVBoxLayout* column);
    void buildPrices(QWidget* content, QVBoxLayout* column);
    void fillFrom(const model::Ware& ware);
    void typedName(const QString& text);
    void typedSerial(const QString& text);
    void showErrors(const FieldErrors& errors);
    WarePtr storedWare() const;
    std::variant<model::Ware, FieldErrors> buildWare(const model::Ware* stored) const;
    bool write();
    void clearTexts();
    void startNext();

    WareSetup setup_;
    WareStore store_;
    WarePtr original_;
    WareList wareList_;  // as stored when the page opened, for the duplicate hints
    WareFormTexts filled_;
    QString unit_ = QStringLiteral("piece");
    QString openingGroup_;
    QStringList tags_;
    int64_t saleIndex_ = 0;
    std::optional<double> warningQuantity_;
    std::optional<QString> mainImagePath_;
    std::optional<QStringList> imageList_;
    QStringList deletedImages_;
    bool nameExists_ = false;
    bool serialExists_ = false;
    bool focusedOnce_ = false;
    FieldErrors errors_;

    std::unique_ptr<Fields> fields_;
    imaging::MultiImageHolder* pictures_ = nullptr;
    widgets::DropListModel* groupList_ = nullptr;
    widgets::DropListModel* unitList_ = nullptr;
    TagsBar* tagsBar_ = nullptr;
    QWidget* scaffold_ = nullptr;
    QLabel* nameHint_ = nullptr;
    QLabel* serialHint_ = nullptr;
    QLabel* finalPrice_ = nullptr;
    QLabel* errorLine_ = nullptr;
    QList<QRadioButton*> saleMarks_;
    widgets::CustomFloatActionButton* saveButton_ = nullptr;
};

}  // namespace ware
