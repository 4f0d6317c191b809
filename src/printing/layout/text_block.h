#pragma once

#include "block.h"
#include "text_style.h"

namespace printing {

// A text that wraps at the width it is given, right to left.
class TextBlock final : public Block {
public:
    TextBlock(QString text, TextStyle style, QString tag = {});

    Laid lay(qreal width) const override;
    qreal naturalWidth() const override;

private:
    QString text_;
    TextStyle style_;
    QString tag_;
};

BlockPtr text(const QString& text, const TextStyle& style);

}  // namespace printing
