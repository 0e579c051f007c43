#pragma once
// A string grid as Qt's table model: cells are read from the grid when Qt
// draws them, so a grid of thousands of rows costs nothing until shown.

#include <QAbstractTableModel>
#include <cstdint>

#include "vcl/string_grid.h"

namespace vclqt {

class GridModel : public QAbstractTableModel {
  public:
    explicit GridModel(vcl::TStringGrid& grid) : grid_(grid) {}

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // Tells the view when the grid changed since the last call.
    void refresh();

  private:
    vcl::TStringGrid& grid_;
    std::uint64_t revision_ = 0;
    int rows_ = 0;
    int columns_ = 0;
};

}  // namespace vclqt
