#pragma once

// The states of a demonstration's cells, kept in chunks that copies of the state share: copying
// the state costs a pointer a chunk however many cells a program has, a change copies only its
// chunk, and where two copies still share a chunk, its cells are known the same without a look.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "values/Value.h"

namespace swapdemo {

// Which way the current statement uses a cell.
enum class Mark : std::int32_t { Read = -1, Normal = 0, Written = 1 };

// What a cell shows: its variable's value, none before the variable is given one, and its mark.
struct CellState {
    std::optional<Value> value;
    Mark mark = Mark::Normal;

    bool operator==(const CellState&) const = default;
};

class CellStates {
public:
    // So many cells, none with a value, none marked.
    void assign(std::size_t count);
    std::size_t size() const { return size_; }
    const CellState& operator[](std::size_t cell) const {
        return (*chunks_[cell / chunkSize])[cell % chunkSize];
    }
    // The cell to change: its chunk this state's own.
    CellState& change(std::size_t cell);
    // The cells whose states differ from another's, in order.
    std::vector<std::size_t> differentFrom(const CellStates& other) const;

private:
    static constexpr std::size_t chunkSize = 1024;
    std::vector<std::shared_ptr<std::vector<CellState>>> chunks_;
    std::size_t size_ = 0;
};

}  // namespace swapdemo
