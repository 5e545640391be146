/*
 * Describes a client as a tree: VELK.PLATFORMINFO holds one child each for software, machine,
 * operating system and connection. The classes only declare fields; ZVDataObj reads, checks,
 * copies and writes them from those declarations. A text is written only while its tag is marked,
 * so an unset one is left out.
 */
#pragma once

#include <zvofx/framework/fields.h>

/// VELK.SWINFO: the client software.
class ZVVelkSwInfo : public ZVDataObj {
  ZV_AGGREGATE(ZVVelkSwInfo, ZVDataObj, VELK_SWINFO);

  ZV_TEXT(VELK_PDTCODE, VelkPdtCode, 32);
  ZV_TEXT(VELK_PDTPKGCODE, VelkPdtPkgCode, 32);
  ZV_TEXT(VELK_MEDIA, VelkMedia, 32);
  ZV_TEXT(VELK_SWVERSION, VelkSwVersion, 32);
  ZV_TEXT(VELK_SWPLATFORM, VelkSwPlatform, 32);
  ZV_TEXT(VELK_OEM, VelkOEM, 32);
  ZV_TEXT(VELK_MACSPDTCODE, VelkMacsPdtCode, 32);
};

/// VELK.HWINFO: the client's machine.
class ZVVelkHwInfo : public ZVDataObj {
  ZV_AGGREGATE(ZVVelkHwInfo, ZVDataObj, VELK_HWINFO);

  ZV_TEXT(VELK_HWPLATFORM, VelkHwPlatform, 32);
  ZV_TEXT(VELK_MFG, VelkMfg, 32);
  ZV_TEXT(VELK_COLOR, VelkColor, 32);
  ZV_TEXT(VELK_SCREENRESOLUTION, VelkScreenResolution, 32);
  ZV_TEXT(VELK_MODEMSPD, VelkModemSpd, 32);
  ZV_TEXT(VELK_CPU, VelkCpu, 32);
  ZV_TEXT(VELK_RAM, VelkRam, 10);
  // Build walks this list alone, so a new field must be named here to be written. Reading looks
  // each tag up and needs no order.
  ZV_WRITE_ORDER(VELK_HWPLATFORM, VELK_MFG, VELK_COLOR, VELK_MODEMSPD, VELK_CPU, VELK_RAM, VELK_SCREENRESOLUTION);
};

/// VELK.OSINFO: the client's operating system.
class ZVVelkOsInfo : public ZVDataObj {
  ZV_AGGREGATE(ZVVelkOsInfo, ZVDataObj, VELK_OSINFO);

  ZV_TEXT(VELK_OS, VelkOs, 32);
  ZV_TEXT(VELK_OSVERSION, VelkOsVersion, 6);
  ZV_TEXT(VELK_OSRELEASE, VelkOsRelease, 32);
};

/// VELK.INTERNETCONFIG: how the client reaches its server, and what it found of the server's certificate.
class ZVVelkIntConfig : public ZVDataObj {
  ZV_AGGREGATE(ZVVelkIntConfig, ZVDataObj, VELK_INTERNETCONFIG);

  ZV_TEXT(VELK_BROWSER, VelkBrowser, 255);
  ZV_TEXT(VELK_HTTPSKEYSIZE, VelkHttpsKeySize, 255);
  ZV_TEXT(VELK_HTTPPROXY, VelkHttpProxy, 255);
  // The object's version picks the tag: 1 allows this one, 2 allows VELK_SERVERURL2. A change of
  // version carries no mark from one to the other.
  ZV_TEXT(VELK_SERVERURL, VelkServerUrl, 255, Version1);
  ZV_TEXT(VELK_SERVERURL2, VelkServerUrl2, 1024, Version2);
  ZV_TEXT(VELK_SERVERCN, VelkServerCn, 255);
  ZV_TEXT(VELK_SERVERCA, VelkServerCa, 255);
  ZV_TEXT(VELK_EXPIREDCERTIFICATE, VelkExpiredCertificate, 255);
  ZV_TEXT(VELK_INVALIDCERTIFICATE, VelkInCertificate, 255);
  ZV_TEXT(VELK_INVALIDCERTIFICATEAUTH, VelkInCertificateAuth, 255);
};

/// VELK.PLATFORMINFO: what the client is and runs on, as it tells the vendor's services.
class ZVVelkPlatformInfo : public ZVDataObj {
  ZV_AGGREGATE(ZVVelkPlatformInfo, ZVDataObj, VELK_PLATFORMINFO);

  // Completeness here asks only for this child's mark; it does not look inside, where every field
  // is optional.
  ZV_CHILD(VELK_SWINFO, VelkSwInfo, ZVVelkSwInfo, Required);
  ZV_CHILD(VELK_HWINFO, VelkHwInfo, ZVVelkHwInfo);
  ZV_CHILD(VELK_OSINFO, VelkOsInfo, ZVVelkOsInfo);
  ZV_CHILD(VELK_INTERNETCONFIG, VelkIntConfig, ZVVelkIntConfig);
};
