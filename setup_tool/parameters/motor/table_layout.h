#pragma once

#include "common/text/text.h"

#include <utility>

namespace zenthra {

/// A motor's tables, in the order in which they are written.
enum class TableId { K, P, S, A, T, H, Singles, M, N, R, V };

inline constexpr TableId kTables[] = {TableId::K, TableId::P, TableId::S,       TableId::A,
                                      TableId::T, TableId::H, TableId::Singles, TableId::M,
                                      TableId::N, TableId::R, TableId::V};

/// The values of a direct move, "P." to "R.", in the order of their dump.
inline constexpr TableId kSingles[] = {TableId::P, TableId::S, TableId::A,
                                       TableId::M, TableId::N, TableId::R};

/// What all but the single values begin with.
char LetterOf(TableId table);

/// One value of a motor. Entries count from 1, so "H0" is entry 1 of its table.
struct ValueId {
    TableId table = TableId::K;
    int entry = 0;

    /// The single value of the same kind as a table's entries.
    static ValueId Single(TableId kind);

    /// The table of its kind: its own, unless it is a single value.
    TableId Kind() const { return table == TableId::Singles ? kSingles[entry - 1] : table; }
    /// As the motor calls it: "K37", "H0", or "P" for a single value.
    CText Name() const;
    /// Whether the motor wants a password for it.
    bool IsProtected() const;

    bool operator<(const ValueId& other) const
    {
        return std::pair(table, entry) < std::pair(other.table, other.entry);
    }
};

inline constexpr ValueId kPulseType{TableId::K, 36};
inline constexpr ValueId kResolutionAndSpeedUnit{TableId::K, 37};

/// The sizes of a motor's tables.
struct CTableLayout {
    /// The K parameters that even the earliest firmware has.
    static constexpr int kFewestK = 61;
    static constexpr int kMostBanks = 255;

    int Size(TableId table) const;
    /// For the singles, whose number is fixed, nothing changes.
    void Resize(TableId table, int size);
    bool Holds(ValueId id) const { return id.entry >= 1 && id.entry <= Size(id.table); }

    /// Takes the sizes from the reply to "%100". Nothing changes when it ends before the last of them.
    void ReadSizes(CText reply);
    /// Whether sizes that a motor reported are those of a real motor.
    bool IsPlausible() const;
    /// Whether the tables up to the H gains lie at the same places and both hold as many values.
    bool SameLayout(const CTableLayout& other) const;

    int m_sizeK = 64;
    int m_sizeP = 25;
    int m_sizeS = 15;
    int m_sizeA = 8;
    int m_sizeT = 7;
    int m_sizeB = 15;
    int m_sizeIn = 4;
    int m_sizeOut = 2;
    int m_sizeL = 0;
    int m_sizeM = 0;
    int m_sizeN = 0;
    int m_sizeR = 0;
    int m_sizeV = 0;
    int m_sizeHK = 8;
    /// Whether the sizes are the motor's own, and not assumed.
    bool m_bReported = false;

private:
    std::int64_t Total() const;
};

} // namespace zenthra
