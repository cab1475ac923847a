#pragma once
#include "engine/ui/layout/LayoutGroup.h"

namespace engine {

// Children in cells of one size, filled row by row (or column by column) from a corner.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Corner startCorner() const { return startCorner_; }
    void SetStartCorner(Corner c);
    Axis startAxis() const { return startAxis_; }
    void SetStartAxis(Axis a);
    Vector2 cellSize() const { return cellSize_; }
    void SetCellSize(Vector2 s);
    Vector2 spacing() const { return spacing_; }
    void SetSpacing(Vector2 s);
    Constraint constraint() const { return constraint_; }
    void SetConstraint(Constraint c);
    int constraintCount() const { return constraintCount_; }
    void SetConstraintCount(int n);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    // Cells per row and per column that the current rectangle allows.
    void CellCounts(int& x, int& y) const;

    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    Vector2 cellSize_{100, 100};
    Vector2 spacing_{0, 0};
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace engine
