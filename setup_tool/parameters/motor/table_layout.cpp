#include "setup_tool/parameters/motor/table_layout.h"

#include <algorithm>

namespace zenthra {
namespace {

struct ReportedSize {
    const char* key;
    int CTableLayout::*size;
};

/// In the order of the reply.
constexpr ReportedSize kReportedSizes[] = {
    {"K=", &CTableLayout::m_sizeK},   {"P=", &CTableLayout::m_sizeP},     {"S=", &CTableLayout::m_sizeS},
    {"A=", &CTableLayout::m_sizeA},   {"T=", &CTableLayout::m_sizeT},     {"B=", &CTableLayout::m_sizeB},
    {"In=", &CTableLayout::m_sizeIn}, {"Out=", &CTableLayout::m_sizeOut}, {"L=", &CTableLayout::m_sizeL},
    {"N=", &CTableLayout::m_sizeN},   {"M=", &CTableLayout::m_sizeM},     {"R=", &CTableLayout::m_sizeR},
    {"V=", &CTableLayout::m_sizeV},   {"HK=", &CTableLayout::m_sizeHK},
};

/// Nothing for the singles, whose number is fixed.
int CTableLayout::*SizeField(TableId table)
{
    switch (table) {
    case TableId::K: return &CTableLayout::m_sizeK;
    case TableId::P: return &CTableLayout::m_sizeP;
    case TableId::S: return &CTableLayout::m_sizeS;
    case TableId::A: return &CTableLayout::m_sizeA;
    case TableId::T: return &CTableLayout::m_sizeT;
    case TableId::H: return &CTableLayout::m_sizeHK;
    case TableId::M: return &CTableLayout::m_sizeM;
    case TableId::N: return &CTableLayout::m_sizeN;
    case TableId::R: return &CTableLayout::m_sizeR;
    case TableId::V: return &CTableLayout::m_sizeV;
    case TableId::Singles: return nullptr;
    }
    return nullptr;
}

} // namespace

char LetterOf(TableId table)
{
    return "KPSATH MNRV"[static_cast<int>(table)];
}

ValueId ValueId::Single(TableId kind)
{
    return {TableId::Singles, static_cast<int>(std::ranges::find(kSingles, kind) - kSingles) + 1};
}

CText ValueId::Name() const
{
    if (table == TableId::Singles)
        return CText(LetterOf(Kind()));
    return FormatText("%c%d", LetterOf(table), table == TableId::H ? entry - 1 : entry);
}

bool ValueId::IsProtected() const
{
    constexpr int kFirstUserParameter = 20;
    return table == TableId::K && entry < kFirstUserParameter;
}

int CTableLayout::Size(TableId table) const
{
    const auto field = SizeField(table);
    return field ? this->*field : static_cast<int>(std::ssize(kSingles));
}

void CTableLayout::Resize(TableId table, int size)
{
    if (const auto field = SizeField(table))
        this->*field = size;
}

void CTableLayout::ReadSizes(CText reply)
{
    if (CText(reply).ExtractValue("HK=").IsEmpty())
        return;
    for (const ReportedSize& reported : kReportedSizes)
        this->*reported.size = reply.ExtractValue(reported.key).ToLong();
    m_bReported = true;
}

bool CTableLayout::IsPlausible() const
{
    constexpr int kMostValues = 1999;
    const auto negative = [this](const ReportedSize& reported) { return this->*reported.size < 0; };
    return std::ranges::none_of(kReportedSizes, negative) && Total() <= kMostValues && m_sizeB <= kMostBanks;
}

bool CTableLayout::SameLayout(const CTableLayout& other) const
{
    return m_sizeK == other.m_sizeK && m_sizeP == other.m_sizeP && m_sizeS == other.m_sizeS &&
           m_sizeA == other.m_sizeA && m_sizeT == other.m_sizeT && Total() == other.Total();
}

std::int64_t CTableLayout::Total() const
{
    std::int64_t total = 0;
    for (const TableId table : kTables)
        total += Size(table);
    return total;
}

} // namespace zenthra
