#pragma once

#include <QImage>
#include <QString>
#include <optional>
#include <vector>

namespace printing {

// One picture a document could not show, or another part it drew only in
// part (a serial without its bars), then named by its title.
struct PictureProblem {
    QString path;
    QString reason;
    QString title = {};  // empty: a picture left out
};

// Reads the shop's pictures (logo, stamp, signature) for one document. A path
// that is not set gives no picture and no problem; a file that is missing or
// is no readable picture gives no picture and one problem, so the document
// is still made and the caller can record what went wrong.
class PictureLoader {
public:
    QImage load(const std::optional<QString>& path);
    const std::vector<PictureProblem>& problems() const { return problems_; }

private:
    std::vector<PictureProblem> problems_;
};

}  // namespace printing
