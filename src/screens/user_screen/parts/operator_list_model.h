#pragma once

#include <QAbstractListModel>
#include <memory>
#include <string>
#include <vector>

#include "model/user.h"
#include "page_kit/pictures/picture.h"

namespace user {

// The operators as their tiles show them: texts prepared and pictures read
// once per change of the list, the signed-in operator's marker and the
// chosen tile.
class OperatorListModel final : public QAbstractListModel {
    Q_OBJECT
public:
    using OperatorPtr = std::shared_ptr<const model::User>;

    struct Tile {
        OperatorPtr user;
        QString name, type, date, phone;
        imaging::Picture picture;
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    void setOperators(const std::vector<OperatorPtr>& users);
    // The signed-in operator gets the marker bar; none: nobody.
    void setSignedIn(const std::string& userId);
    void setChosen(const std::string& userId);

    const Tile& tileAt(int row) const { return tiles_.at(static_cast<std::size_t>(row)); }
    OperatorPtr operatorAt(int row) const { return tileAt(row).user; }
    bool isSignedIn(int row) const;
    bool isChosen(int row) const;

private:
    std::vector<Tile> tiles_;
    std::string signedIn_;
    std::string chosen_;
};

}  // namespace user
