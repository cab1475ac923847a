/*
 * Arranges children in a grid of equal cells, filling along the start axis from the start corner.
 * The two Calculate methods report the space the grid wants, and the two SetLayout methods then
 * size and place the children. CellCounts turns the constraint or the current rectangle into
 * columns and rows for both the height calculation and the placement. The horizontal pass has to
 * come before the vertical one, since a flexible grid's row count depends on the width already
 * set.
 */
#include "engine/ui/layout/GridLayoutGroup.h"

#include "engine/scene/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Rounds up: 7 children in rows of 3 give 6 / 3 + 1 = 3 rows; no children give 0.
int CeilDiv(int a, int b) { return b <= 0 || a <= 0 ? 0 : (a - 1) / b + 1; }  // no overflow for a huge b

}  // namespace

void GridLayoutGroup::SetStartCorner(Corner c) {
    startCorner_ = c;
    SetDirty();
}

void GridLayoutGroup::SetStartAxis(Axis a) {
    startAxis_ = a;
    SetDirty();
}

void GridLayoutGroup::SetCellSize(Vector2 s) {
    cellSize_ = s;
    SetDirty();
}

void GridLayoutGroup::SetSpacing(Vector2 s) {
    spacing_ = s;
    SetDirty();
}

void GridLayoutGroup::SetConstraint(Constraint c) {
    constraint_ = c;
    SetDirty();
}

void GridLayoutGroup::SetConstraintCount(int n) {
    // At least 1, because the count is used as a divisor and as the modulus when placing children.
    constraintCount_ = std::max(1, n);
    SetDirty();
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int n = static_cast<int>(rectChildren().size());
    int minColumns = 1, preferredColumns;
    if (constraint_ == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(n, constraintCount_);
    } else {
        // Prefers a roughly square grid: 10 children ask for ceil(3.16) = 4 columns, while the
        // minimum stays at one.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    }
    float pad = static_cast<float>(padding().horizontal());
    float step = cellSize_.x + spacing_.x;
    // One spacing is taken off because n columns have n - 1 gaps: cells of 100, spacing 10,
    // padding 20 and 3 columns give 20 + 330 - 10 = 340.
    SetLayoutInputForAxis(pad + step * static_cast<float>(minColumns) - spacing_.x,
                          pad + step * static_cast<float>(preferredColumns) - spacing_.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int n = static_cast<int>(rectChildren().size());
    int rows;
    if (constraint_ == Constraint::FixedColumnCount) {
        rows = CeilDiv(n, constraintCount_);
    } else if (constraint_ == Constraint::FixedRowCount) {
        rows = constraintCount_;
    } else {
        int x, y;
        // Reads the rectangle's current width, so the rows come out right only after the
        // horizontal pass has set it.
        CellCounts(x, y);
        rows = CeilDiv(n, x);
    }
    float space =
        static_cast<float>(padding().vertical()) + (cellSize_.y + spacing_.y) * static_cast<float>(rows) - spacing_.y;
    SetLayoutInputForAxis(space, space, -1, 1);
}

void GridLayoutGroup::CellCounts(int& x, int& y) const {
    int n = static_cast<int>(rectChildren().size());
    // Counts the cells that fit, adding one gap because the last cell needs none after it. Size
    // 340, padding 20, cell 100 and gap 10 give floor(330.001 / 110) = 3; the 0.001 keeps rounding
    // error from losing an exact fit.
    auto fit = [](float size, float pad, float cell, float gap) {
        float step = cell + gap;
        if (!(step > 0)) return 1;
        // Compared as a float first: a tiny step would not fit an int.
        float k = std::floor((size - pad + gap + 0.001f) / step);
        // The negated test sends NaN to 1 as well, so the result stays between 1 and 1000000000.
        return !(k >= 1) ? 1 : k < 1e9f ? static_cast<int>(k) : 1000000000;
    };
    if (constraint_ == Constraint::FixedColumnCount) {
        x = constraintCount_;
        y = n > x ? CeilDiv(n, x) : 1;
    } else if (constraint_ == Constraint::FixedRowCount) {
        y = constraintCount_;
        x = n > y ? CeilDiv(n, y) : 1;
    } else {
        x = fit(RectSize(0), static_cast<float>(padding().horizontal()), cellSize_.x, spacing_.x);
        y = fit(RectSize(1), static_cast<float>(padding().vertical()), cellSize_.y, spacing_.y);
    }
}

// The position 0 given here is provisional; SetLayoutVertical sets both axes again.
void GridLayoutGroup::SetLayoutHorizontal() {
    // Sizes only; positions need the row count, which the vertical pass knows.
    for (RectTransform* child : rectChildren()) SetChildAlongAxis(child, 0, 0, cellSize_.x);
}

void GridLayoutGroup::SetLayoutVertical() {
    const auto& children = rectChildren();
    int n = static_cast<int>(children.size());
    // With no children the clamps below would have an upper bound under their lower one, which
    // std::clamp does not allow.
    if (n == 0) return;
    int cellsX, cellsY;
    CellCounts(cellsX, cellsY);
    int cornerX = static_cast<int>(startCorner_) % 2, cornerY = static_cast<int>(startCorner_) / 2;
    int perMain, actualX, actualY;
    if (startAxis_ == Axis::Horizontal) {
        perMain = cellsX;
        // Counts only columns in use, so the block is aligned by its real extent: 3 children where
        // 5 columns fit give actualX = 3 and actualY = 1.
        actualX = std::clamp(cellsX, 1, n);
        actualY = std::clamp(cellsY, 1, CeilDiv(n, perMain));
    } else {
        perMain = cellsY;
        actualY = std::clamp(cellsY, 1, n);
        actualX = std::clamp(cellsX, 1, CeilDiv(n, perMain));
    }
    Vector2 required{static_cast<float>(actualX) * cellSize_.x + static_cast<float>(actualX - 1) * spacing_.x,
                     static_cast<float>(actualY) * cellSize_.y + static_cast<float>(actualY - 1) * spacing_.y};
    Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < n; ++i) {
        // The remainder steps along the start axis and the quotient across it: with perMain 3,
        // child 4 lands at 1 on both.
        int px = startAxis_ == Axis::Horizontal ? i % perMain : i / perMain;
        int py = startAxis_ == Axis::Horizontal ? i / perMain : i % perMain;
        // Mirrors the index within the used cells: with 3 columns, 0 becomes 2.
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        RectTransform* child = children[static_cast<std::size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (cellSize_.x + spacing_.x) * static_cast<float>(px), cellSize_.x);
        SetChildAlongAxis(child, 1, start.y + (cellSize_.y + spacing_.y) * static_cast<float>(py), cellSize_.y);
    }
}

}  // namespace engine
