/*
 * Defines the bill detail classes and the row's merging of two lists. Columns and null marks are
 * stored apart, so each mark records how many columns stood before it when it was added, and Build
 * uses these counts to restore the order.
 */
#include <zvofx/msgsets/billpay/bill_detail.h>

#include <zvofx/framework/define.h>

ZV_DEFINE(BillDetailRow);
ZV_DEFINE(BillDetailTable);
ZV_DEFINE(PresDetail);
ZV_DEFINE(PresDetailRq);
ZV_DEFINE(PresDetailRs);
ZV_DEFINE(ColDef);
ZV_DEFINE(BillTblStructRq);
ZV_DEFINE(BillTblStructRs);

ZVFlag ZVBillDetailRow::SetColumn(std::uint16_t index, const ZVString& text) {
  PlaceNextColumn();
  return zvofx::SetTextAt(*this, ZVTAG_C, m_Column, index, text);
}

ZVFlag ZVBillDetailRow::AppendColumn(const ZVString& text) {
  PlaceNextColumn();
  return zvofx::AppendText(*this, ZVTAG_C, m_Column, text);
}

ZVFlag ZVBillDetailRow::SetNull(std::uint16_t index, const ZVString& text) {
  // Only a mark added at the end gets a place; replacing an earlier one keeps its count.
  if (index == GetNumNull() && !PlaceNextNull()) return 0;
  return zvofx::SetTextAt(*this, ZVTAG_N, m_Null, index, text);
}

ZVFlag ZVBillDetailRow::AppendNull(const ZVString& text) {
  if (PlaceNextNull()) return zvofx::AppendText(*this, ZVTAG_N, m_Null, text);
  zvofx::Warn(ZVPW_NULLPOINTER, {}, {}, ZVTAG_N, this);
  return 0;
}

/// A first column follows every N, whatever columns were deleted from among them.
void ZVBillDetailRow::PlaceNextColumn() {
  // After C, N and the deletion of that C, the mark's old count of 1 would put a new column before
  // it.
  if (GetNumColumn() == 0) m_ColumnsBeforeNull.DeleteAll();
}

bool ZVBillDetailRow::PlaceNextNull() { return m_ColumnsBeforeNull.SetVal(GetNumNull(), GetNumColumn()); }

std::uint16_t ZVBillDetailRow::ColumnsBefore(std::uint16_t null) const {
  const std::uint16_t* count = m_ColumnsBeforeNull.Get(null);
  return count ? *count : 0;
}

ZVBuildStatus ZVBillDetailRow::Build(ZVBuilder* builder) const {
  if (!builder) return ZVBS_NULLOBJECT;
  // A kind whose tag does not validate counts as empty, and the other is still written.
  const std::uint16_t columns = ValidateTag(ZVTAG_C) ? GetNumColumn() : 0;
  const std::uint16_t nulls = ValidateTag(ZVTAG_N) ? GetNumNull() : 0;
  ZVBuildStatus status = ZVBS_OK;
  for (std::uint16_t column = 0, null = 0; status == ZVBS_OK && (column < columns || null < nulls);) {
    // For C, C, N, C the mark's count is 2: columns 0 and 1 go out, then the mark, then column 2.
    // Once columns run out, remaining marks follow even if their counts are higher.
    const bool columnIsNext = column < columns && (null == nulls || column < ColumnsBefore(null));
    status = columnIsNext ? builder->AddTagZVString(ZVTAG_C, GetColumn(column++))
                          : builder->AddTagZVString(ZVTAG_N, GetNull(null++));
  }
  if (status != ZVBS_OK) builder->Fail(this);
  return status;
}
