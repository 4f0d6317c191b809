#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

#include "services/ware_index.h"

namespace widgets {

class CustomTextField;
class FloatingPanel;
class SuggestionList;
class TextController;

// The ware-name field of the ware editor and the bill-line panels: while the
// user types it offers the stored wares whose names contain the text
// (compared without case and blanks), in a panel under the field; choosing
// one puts its name into the field and hands the whole ware to the owner.
// The field takes the width of its row, the panel that of the field.
// The wares come from the index it is given, which must outlive it.
class WareSuggestionTextField final : public QWidget {
    Q_OBJECT
public:
    struct Params {
        TextController* controller = nullptr;  // none: the field keeps its own text
        std::function<void(std::shared_ptr<const model::Ware>)> onSelected{};
        int maxLength = 70;
        std::function<void(const QString&)> onChanged{};
    };

    static constexpr int kPanelHeight = 200;  // the most; a short list is shorter

    WareSuggestionTextField(const services::WareIndex& wares, Params params, QWidget* parent = nullptr);
    ~WareSuggestionTextField() override;

    CustomTextField* field() const { return field_; }
    // The panel, made when it first opens.
    FloatingPanel* panel() const;
    SuggestionList* list() const;
    bool isPanelOpen() const;
    const services::WareList& suggestions() const;

    // The ware of that row becomes the choice: its name goes into the field,
    // the panel closes, the owner hears of it and the keyboard comes back.
    void choose(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void suggest(const QString& text);
    void openPanel(int rows);

    Params params_;
    CustomTextField* field_;
    const services::WareIndex& wares_;
    QPointer<FloatingPanel> panel_;
    QPointer<SuggestionList> list_;
};

}  // namespace widgets
