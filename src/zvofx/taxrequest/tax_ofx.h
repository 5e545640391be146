#pragma once

#include <zvofx/core/types.h>

#include <cstdint>
#include <memory>

class ZVBuffer;
class ZVFileRq;

enum ZvTxErrCode : std::int32_t {
  ZVTX_SUCCESS = 0,
  ZVTX_NOMEMORY = 1,     ///< A Make operation could not create its own buffer.
  ZVTX_BUILDFAILED = 8,  ///< An argument is missing or too long, or memory ran out.
  ZVTX_NOBUFFER = 10,    ///< A Get operation was given no buffer.
};

/// Writes a whole request file in one call: a download of tax forms, or the usage log that tells the vendor how a
/// download went.
///
/// The file replaces the content of the buffer, in SGML form when `xml` is 0 and else in XML form. After a failure the
/// buffer may hold a part of it. When an argument is missing or too long, the standard error stream is told the tags
/// concerned, never a value; nothing else in the library prints.
///
/// A null text counts as empty, except that without `org` no FI is written, and without `transactionId` a new one is
/// generated. The objects come from the installed factory, whose version has to be 1.
class TaxOFX {
 public:
  TaxOFX();
  TaxOFX(const TaxOFX&) = delete;
  TaxOFX& operator=(const TaxOFX&) = delete;
  ~TaxOFX();

  // On success, and unless `request` is null, a Get operation stores there the tree that it wrote, which the caller
  // then owns. After a failure `*request` is as it was.

  ZvTxErrCode Get1099OFXRQBuffer(ZVBuffer* buffer, ZVFileRq** request, const char* userId, const char* password,
                                 const char* taxYear, const char* appId, std::uint16_t appVersion,
                                 const char* recipientId, const char* accountNumber, const char* org, const char* fid,
                                 const char* transactionId, ZVFlag xml) const;
  ZvTxErrCode GetW2OFXRQBuffer(ZVBuffer* buffer, ZVFileRq** request, const char* userId, const char* password,
                               const char* taxYear, const char* appId, std::uint16_t appVersion, const char* ssn,
                               const char* unused, const char* org, const char* fid, const char* transactionId,
                               ZVFlag xml) const;
  ZvTxErrCode Get1098OFXRQBuffer(ZVBuffer* buffer, ZVFileRq** request, const char* userId, const char* password,
                                 const char* taxYear, const char* appId, std::uint16_t appVersion, const char* ssn,
                                 const char* org, const char* fid, const char* transactionId, ZVFlag xml) const;
  /// Reports a W-2 download when `messageSet` is exactly "TAXW2MSGSRSV1", and otherwise a 1099 download.
  ZvTxErrCode GetUsageLogRQBuffer(ZVBuffer* buffer, ZVFileRq** request, const char* userId, const char* password,
                                  const char* appId, std::uint16_t appVersion, const char* usageId,
                                  const char* serverUrl, const char* messageSet, std::int32_t softwareVersion,
                                  const char* softwarePlatform, const char* unused, ZVFlag xml) const;

  // A Make operation does the same and keeps the tree. Given no buffer, it writes into a new one that it keeps too.

  ZvTxErrCode Make1099OFXRequestBuffer(ZVBuffer* buffer, const char* userId, const char* password, const char* taxYear,
                                       const char* appId, std::uint16_t appVersion, const char* recipientId,
                                       const char* accountNumber, const char* org, const char* fid,
                                       const char* transactionId, ZVFlag xml);
  ZvTxErrCode MakeW2OFXRequestBuffer(ZVBuffer* buffer, const char* userId, const char* password, const char* taxYear,
                                     const char* appId, std::uint16_t appVersion, const char* ssn, const char* unused,
                                     const char* org, const char* fid, const char* transactionId, ZVFlag xml);
  ZvTxErrCode Make1098OFXRequestBuffer(ZVBuffer* buffer, const char* userId, const char* password, const char* taxYear,
                                       const char* appId, std::uint16_t appVersion, const char* ssn, const char* org,
                                       const char* fid, const char* transactionId, ZVFlag xml);
  ZvTxErrCode MakeUsageLogRequestBuffer(ZVBuffer* buffer, const char* userId, const char* password, const char* appId,
                                        std::uint16_t appVersion, const char* usageId, const char* serverUrl,
                                        const char* messageSet, std::int32_t softwareVersion,
                                        const char* softwarePlatform, const char* unused, ZVFlag xml);

  /// The buffer of the last Make operation that was given none, or null. It is lent until the next such call.
  ZVBuffer* GetBuffer() const { return m_buffer.get(); }
  /// The tree of the last Make operation that succeeded, or null. It is lent until the next one succeeds.
  ZVFileRq* GetRequest() const { return m_request.get(); }

 private:
  template <class Get, class... Arguments>
  ZvTxErrCode Make(Get get, ZVBuffer* buffer, Arguments... arguments);

  std::unique_ptr<ZVBuffer> m_buffer;
  std::unique_ptr<ZVFileRq> m_request;
};
