#include "interfaces/dig.h"

#include "platform/dispatch_table.h"

namespace zenthra {

Result IDig::Invoke(DispId id, InvokeKind kind, std::span<Variant> arguments, Variant* result)
{
    static constexpr DispatchEntry<IDig> kMembers[] = {
        Method<&IDig::DrawDot>(12),
        Method<&IDig::Refresh>(13),
        Method<&IDig::Clear>(14),
        Method<&IDig::AddData>(15),
        Method<&IDig::AddData_CR>(26),
        Get<&IDig::get_m_nPointValue>(1),
        Put<&IDig::put_m_nPointValue>(1),
        Get<&IDig::get_m_nTotalLineNumber>(6),
        Put<&IDig::put_m_nTotalLineNumber>(6),
        Get<&IDig::get_m_nTotalPointNumber>(7),
        Put<&IDig::put_m_nTotalPointNumber>(7),
        Get<&IDig::get_m_Scale>(28),
        Put<&IDig::put_m_Scale>(28),
        Get<&IDig::get_m_nDiagramMode>(2),
        Put<&IDig::put_m_nDiagramMode>(2),
        Get<&IDig::get_m_nHornTickLines>(3),
        Put<&IDig::put_m_nHornTickLines>(3),
        Get<&IDig::get_m_nVertTickLines>(4),
        Put<&IDig::put_m_nVertTickLines>(4),
        Get<&IDig::get_m_nXStart>(8),
        Put<&IDig::put_m_nXStart>(8),
        Get<&IDig::get_m_nXEnd>(9),
        Put<&IDig::put_m_nXEnd>(9),
        Get<&IDig::get_m_nYStart>(10),
        Put<&IDig::put_m_nYStart>(10),
        Get<&IDig::get_m_nYEnd>(11),
        Put<&IDig::put_m_nYEnd>(11),
        Get<&IDig::get_xScale>(30),
        Put<&IDig::put_xScale>(30),
        Get<&IDig::get_BackColor>(DISPID_BACKCOLOR),
        Put<&IDig::put_BackColor>(DISPID_BACKCOLOR),
        Get<&IDig::get_m_GridColor>(19),
        Put<&IDig::put_m_GridColor>(19),
        Get<&IDig::get_m_LineColors>(5),
        Put<&IDig::put_m_LineColors>(5),
        Get<&IDig::get_m_Width>(27),
        Put<&IDig::put_m_Width>(27),
        Get<&IDig::get_m_XLabel>(16),
        Put<&IDig::put_m_XLabel>(16),
        Get<&IDig::get_m_YLabel>(17),
        Put<&IDig::put_m_YLabel>(17),
        Get<&IDig::get_m_Title>(18),
        Put<&IDig::put_m_Title>(18),
        Get<&IDig::get_m_LineLabel>(29),
        Put<&IDig::put_m_LineLabel>(29),
        Get<&IDig::get_Font>(DISPID_FONT),
        Put<&IDig::put_Font>(DISPID_FONT),
        Get<&IDig::get_FontName>(20),
        Put<&IDig::put_FontName>(20),
        Get<&IDig::get_FontBold>(21),
        Put<&IDig::put_FontBold>(21),
        Get<&IDig::get_FontItalic>(22),
        Put<&IDig::put_FontItalic>(22),
        Get<&IDig::get_FontStrikethru>(24),
        Put<&IDig::put_FontStrikethru>(24),
        Get<&IDig::get_FontSize>(25),
        Put<&IDig::put_FontSize>(25),
    };
    return InvokeByTable(*this, kMembers, id, kind, arguments, result);
}

} // namespace zenthra
