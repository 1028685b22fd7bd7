/*
 * Keeps cell states in shared chunks: assign builds them, change copies a chunk before writing
 * while another state holds it, and differentFrom passes over chunks two states still share.
 */
#include "run/CellStates.h"

#include <algorithm>

namespace swapdemo {

void CellStates::assign(std::size_t count) {
    size_ = count;
    chunks_.clear();
    // The last chunk may be short: 2500 cells make chunks of 1024, 1024 and 452.
    for (std::size_t first = 0; first < count; first += chunkSize)
        chunks_.push_back(
            std::make_shared<std::vector<CellState>>(std::min(chunkSize, count - first)));
}

CellState& CellStates::change(std::size_t cell) {
    std::shared_ptr<std::vector<CellState>>& chunk = chunks_[cell / chunkSize];
    // Without the copy, the change would show in every state sharing the chunk.
    if (chunk.use_count() > 1) chunk = std::make_shared<std::vector<CellState>>(*chunk);
    return (*chunk)[cell % chunkSize];
}

std::vector<std::size_t> CellStates::differentFrom(const CellStates& other) const {
    std::vector<std::size_t> cells;
    for (std::size_t k = 0; k < chunks_.size(); ++k) {
        if (k < other.chunks_.size() && chunks_[k] == other.chunks_[k]) continue;
        const std::size_t first = k * chunkSize;
        for (std::size_t cell = first; cell < first + chunks_[k]->size(); ++cell)
            if (cell >= other.size_ || (*this)[cell] != other[cell]) cells.push_back(cell);
    }
    return cells;
}

}  // namespace swapdemo
