// The records the dialog functions share with the host: the tile-event
// packets an action function is given (dlg_: 4-byte packing; dcl_: natural
// alignment) and the dialog-control value records; the function types the
// host calls with tile events and with a modeless window's messages.
#pragma once
#include <cstdint>
#include "oda/OdaCommon.h"
#include "qzkernel/xqb_layout.h"
#include "win/Win.h"

#pragma pack(push, 4)
// Defines the packets and value records that pass between the host and dialog callbacks, each in
// the exact layout the host uses. An action function receives a pointer to the packet of its own
// family and character width, so the four packet types are not interchangeable. The dlg_ packets
// carry the tile's key inside the record, while the dcl_ packets have none. Size and offset checks
// at the end stop the build if a field moves.
struct dlg_callback_packetA {
  void* dialog;
  void* tile;
  char key[256];
  char* value;
  void* client_data;
  OdInt32 reason;
  OdInt32 x;
  OdInt32 y;
};
struct dlg_callback_packetW {
  void* dialog;
  void* tile;
  OdChar key[256];
  // Only the address is held here, unlike the key, so copying the packet does not copy this text.
  const OdChar* value;
  void* client_data;
  OdInt32 reason;
  OdInt32 x;
  OdInt32 y;
};
#pragma pack(pop)

struct dcl_callback_packetA {
  void* dialog;
  void* tile;
  char* value;
  void* client_data;
  OdInt32 reason;
  OdInt32 x;
  OdInt32 y;
};
struct dcl_callback_packetW {
  void* dialog;
  void* tile;
  const OdChar* value;
  void* client_data;
  OdInt32 reason;
  OdInt32 x;
  OdInt32 y;
};
struct dcl_binary {
  OdInt16 clen;
  char* buf;
};
// The union keeps no record of which member was written; its 24 bytes come from the three doubles
// of rpoint.
union dcl_u_val {
  double rreal;
  double rpoint[3];
  OdInt16 rint;
  const OdChar* rstring;
  OdInt32 rlname[2];
  OdInt32 rlong;
  dcl_binary rbinary;
};
struct dcl_resbuf {
  dcl_resbuf* rbnext;
  OdInt16 restype;
  dcl_u_val resval;
};

// Functions the host calls with a tile event.
typedef void (*dlg_actionA)(dlg_callback_packetA* packet);
typedef void (*dlg_actionW)(dlg_callback_packetW* packet);
typedef void (*dcl_actionA)(dcl_callback_packetA* packet);
typedef void (*dcl_actionW)(dcl_callback_packetW* packet);
typedef int (*xqb_modeless_hook)(HWND window, void* message);

// 16 + 256 + 16 + 12 = 300; natural alignment would round this up to 304.
XQB_SIZE(dlg_callback_packetA, 300);
XQB_AT(dlg_callback_packetA, dialog, 0);
XQB_AT(dlg_callback_packetA, tile, 8);
XQB_AT(dlg_callback_packetA, key, 16);
XQB_AT(dlg_callback_packetA, value, 272);
XQB_AT(dlg_callback_packetA, client_data, 280);
XQB_AT(dlg_callback_packetA, reason, 288);
XQB_AT(dlg_callback_packetA, x, 292);
XQB_AT(dlg_callback_packetA, y, 296);
XQB_SIZE(dlg_callback_packetW, 556);
XQB_AT(dlg_callback_packetW, dialog, 0);
XQB_AT(dlg_callback_packetW, tile, 8);
XQB_AT(dlg_callback_packetW, key, 16);
XQB_AT(dlg_callback_packetW, value, 528);
XQB_AT(dlg_callback_packetW, client_data, 536);
XQB_AT(dlg_callback_packetW, reason, 544);
XQB_AT(dlg_callback_packetW, x, 548);
XQB_AT(dlg_callback_packetW, y, 552);
// Four pointers and three 32-bit integers make 44 bytes, padded to 48 for 8-byte alignment.
XQB_SIZE(dcl_callback_packetA, 48);
XQB_AT(dcl_callback_packetA, dialog, 0);
XQB_AT(dcl_callback_packetA, tile, 8);
XQB_AT(dcl_callback_packetA, value, 16);
XQB_AT(dcl_callback_packetA, client_data, 24);
XQB_AT(dcl_callback_packetA, reason, 32);
XQB_AT(dcl_callback_packetA, x, 36);
XQB_AT(dcl_callback_packetA, y, 40);
XQB_SIZE(dcl_callback_packetW, 48);
XQB_AT(dcl_callback_packetW, dialog, 0);
XQB_AT(dcl_callback_packetW, tile, 8);
XQB_AT(dcl_callback_packetW, value, 16);
XQB_AT(dcl_callback_packetW, client_data, 24);
XQB_AT(dcl_callback_packetW, reason, 32);
XQB_AT(dcl_callback_packetW, x, 36);
XQB_AT(dcl_callback_packetW, y, 40);
XQB_SIZE(dcl_binary, 16);
XQB_AT(dcl_binary, clen, 0);
XQB_AT(dcl_binary, buf, 8);
XQB_SIZE(dcl_u_val, 24);
// Six bytes of padding follow restype, so the union starts at 16 and ends at 40.
XQB_SIZE(dcl_resbuf, 40);
XQB_AT(dcl_resbuf, rbnext, 0);
XQB_AT(dcl_resbuf, restype, 8);
XQB_AT(dcl_resbuf, resval, 16);
#ifndef SWIG
static_assert(alignof(dlg_callback_packetA) == 4 && alignof(dlg_callback_packetW) == 4, "the dlg_ packets pack to 4");
static_assert(sizeof(OdChar) == 2, "wide text is UTF-16");
#endif
