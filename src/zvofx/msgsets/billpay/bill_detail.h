#pragma once

#include <zvofx/framework/trans_base.h>
#include <zvofx/msgsets/signon/account.h>

/// BILLDETAILROW: one row of a table, made of column texts (C) and of marks for empty columns (N). Each kind has its
/// own list and indexes, with the operations of any list of texts; the row is written in the order in which they were
/// added.
class ZVBillDetailRow : public ZVDataObj {
  ZV_AGGREGATE(ZVBillDetailRow, ZVDataObj, BILLDETAILROW);

  ZV_CUSTOM_LIST(C, Column, ZVDynamicArrayString255);
  ZV_CUSTOM_LIST(N, Null, ZVDynamicArrayString1);
  /// For each N, how many C come before it. An empty slot stands for none.
  ZV_MEMBER(ColumnsBeforeNull, ZVDynamicArrayUShort);

  ZVFlag SetColumn(std::uint16_t index, const ZVString& text);
  ZVFlag AppendColumn(const ZVString& text);
  const ZVString& GetColumn(std::uint16_t index) const { return zvofx::GetTextAt(m_Column, index); }

  ZVFlag SetNull(std::uint16_t index, const ZVString& text);
  ZVFlag AppendNull(const ZVString& text);
  const ZVString& GetNull(std::uint16_t index) const { return zvofx::GetTextAt(m_Null, index); }

  ZVBuildStatus Build(ZVBuilder* builder) const override;

 private:
  void PlaceNextColumn();
  bool PlaceNextNull();
  std::uint16_t ColumnsBefore(std::uint16_t null) const;
};

/// BILLDETAILTABLE: one table of a bill's detail, such as the calls of a telephone bill.
class ZVBillDetailTable : public ZVDataObj {
  ZV_AGGREGATE(ZVBillDetailTable, ZVDataObj, BILLDETAILTABLE);

  ZV_LIST(BILLDETAILROW, BillDetailRow, ZVBillDetailRow);
  ZV_TEXT(TABLENAME, TableName, 32, Required);
  ZV_TEXT(BILLDETAILTABLETYPE, BillDetailTableType, 32, Required);
  ZV_WRITE_ORDER(TABLENAME, BILLDETAILTABLETYPE, BILLDETAILROW);
};

/// PRESDETAIL: the detail tables of one bill.
class ZVPresDetail : public ZVDataObj {
  ZV_AGGREGATE(ZVPresDetail, ZVDataObj, PRESDETAIL);

  ZV_CHILD(PRESACCTFROM, PresAcctFrom, ZVPresAcct, NullSucceeds);
  ZV_LIST(BILLDETAILTABLE, BillDetailTable, ZVBillDetailTable);
  ZV_TEXT(BILLID, BillId, 255, Required);
  ZV_WRITE_ORDER(BILLID, PRESACCTFROM, BILLDETAILTABLE);
};

/// PRESDETAILRQ: asks for the detail of a bill, or for its tables of one type.
class ZVPresDetailRq : public ZVTransBase {
  ZV_AGGREGATE(ZVPresDetailRq, ZVTransBase, PRESDETAILRQ);

  ZV_TEXT(BILLID, BillId, 255, Required);
  ZV_TEXT(BILLDETAILTABLETYPE, BillDetailTableType, 32);
};

/// PRESDETAILRS: the detail that was asked for.
class ZVPresDetailRs : public ZVTransBase {
  ZV_AGGREGATE(ZVPresDetailRs, ZVTransBase, PRESDETAILRS);

  ZV_LIST(PRESDETAIL, PresDetail, ZVPresDetail);
};

/// COLDEF: one column of a detail table.
class ZVColDef : public ZVDataObj {
  ZV_AGGREGATE(ZVColDef, ZVDataObj, COLDEF);

  ZV_TEXT(COLNAME, ColName, 32, Required);
  ZV_TEXT(COLTYPE, ColType, 8, Required);
};

/// BILLTBLSTRUCTRQ: asks for the columns of one type of table.
class ZVBillTblStructRq : public ZVTransBase {
  ZV_AGGREGATE(ZVBillTblStructRq, ZVTransBase, BILLTBLSTRUCTRQ);

  ZV_TEXT(BILLID, BillId, 255, Required);
  ZV_TEXT(BILLDETAILTABLETYPE, BillDetailTableType, 32, Required);
};

/// BILLTBLSTRUCTRS: the columns of one type of table.
class ZVBillTblStructRs : public ZVTransBase {
  ZV_AGGREGATE(ZVBillTblStructRs, ZVTransBase, BILLTBLSTRUCTRS);

  ZV_LIST(COLDEF, ColDef, ZVColDef);
  ZV_TEXT(BILLID, BillId, 255, Required);
  ZV_TEXT(BILLDETAILTABLETYPE, BillDetailTableType, 32, Required);
  ZV_WRITE_ORDER(BILLID, BILLDETAILTABLETYPE, COLDEF);
};
