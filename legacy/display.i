/* Colours, views and the cursor, curve conversion, hooks, printing and
   geometry output: the records these operations exchange with the host.
   Hooks are plain function pointers the host keeps and calls; no entry
   point wraps or calls them. */

%{
#include <cstdint>
#include "qzkernel/xqb_display.h"
#include "win/Win.h"
%}

%import "qzkernel/xqb_layout.h"

/* By value through the caller's pointer. */
%qort_opaque_value(VyColorRef)
%qort_opaque_field(HWND, hWnd)
%qort_opaque_field(HDC, hDc)
%qort_opaque_field(HPALETTE, hPalette)
%qort_opaque_field(POINT, Pnt)
%qort_opaque_field(POINT, Pnt1)
%qort_opaque_field(POINT, Pnt2)
%qort_opaque_field(POINT, LlDevicePoint)
%qort_opaque_field(POINT, UrDevicePoint)
%qort_opaque_field(POINT, LlObjPoint)
%qort_opaque_field(POINT, UrObjPoint)
%qort_opaque_field(POINT, LlClipPoint)
%qort_opaque_field(POINT, UrClipPoint)

%qort_legacy_record(cursordef)
%qort_legacy_record(XQB_GENOUT_POINT)
%qort_legacy_record(XQB_GENOUT_LINE)
%qort_legacy_record(XQB_GENOUT_AREA)
%qort_legacy_record(xqb_VPORT_EXT_INFO)
%qort_legacy_record(PRINT_EXT_INFO)
%qort_legacy_record(WORLDPOINT)
%qort_legacy_record(DEVPOINT)
%qort_legacy_record(PRINTREC)
%qort_legacy_record(P_POINT)
%qort_legacy_record(P_LINE)
%qort_legacy_record(P_FILL_AREA)
%qort_held_record(P_FILL_POLY)
%qort_legacy_record(P_IMAGE)
%qort_legacy_record(P_OLEOBJ)
%qort_legacy_record(IMAGE_PNT_3D)

%qort_byte_copy_from(double cursorpnt1[3], double cursorpnt2[3], double Pnt[3], double Pnt1[3], double Pnt2[3],
                     double VportMin[3], double VportMax[3], double MatWcsToVcs[4][4], double MatVcsToWcs[4][4],
                     double LowLeCorn[2], double UppRiCorn[2], XQB_GENOUT_POINT Pnts[4],
                     IMAGE_PNT_3D LlWorldPoint, IMAGE_PNT_3D UrWorldPoint)

/* PolyCounts crosses as a counted block (a 32-bit count, then the values)
   made with CoTaskMemAlloc. The setter's array is exactly its values, from
   CoTaskMemAlloc, and the field holds the address that returned; in a live
   record its length is noted with the setters' other stores
   (legacy/forms.i). The getter copies no more than that many from an array
   the setter stored in this field and still there, nor more than nCount
   (the host's contract: one count a polygon) when nCount is above zero; it
   copies nCount entries of any other. A later set replaces the pointer
   without freeing the array: the arrays are their owners'. */
%{
static void qortPolyCountsSet(P_FILL_POLY* record, const OdInt32* block) {
  if (!record) return;
  void* field = (void*)&record->PolyCounts;
  if (!block) {
    qortStorePointer(field, nullptr, 0, false);
    return;
  }
  OdInt32 count;
  memcpy(&count, block, sizeof count);
  if (count < 0) return;
  uint64_t length = uint64_t(count);
  OdInt32* values = static_cast<OdInt32*>(CoTaskMemAlloc(size_t(length * sizeof(OdInt32))));
  if (!values) return;
  memcpy(values, block + 1, size_t(length * sizeof(OdInt32)));
  qortStorePointer(field, values, length, false);
}

static void* qortPolyCountsBlock(const P_FILL_POLY* record) {
  const OdInt32* values = record->PolyCounts;
  if (!values) return nullptr;
  const uint64_t polygons = record->nCount > 0 ? uint64_t(record->nCount) : 0;
  uint64_t length;
  if (qortNotedLength((const void*)&record->PolyCounts, values, &length)) {
    if (polygons && polygons < length) length = polygons;
  } else {
    length = polygons;
  }
  char* block = static_cast<char*>(CoTaskMemAlloc(size_t((1 + length) * sizeof(OdInt32))));
  if (!block) return nullptr;
  OdInt32 count = OdInt32(length);
  memcpy(block, &count, sizeof count);
  memcpy(block + sizeof count, values, size_t(length * sizeof(OdInt32)));
  return block;
}
%}
%typemap(memberin) OdInt32 *PolyCounts %{ qortPolyCountsSet(arg1, $input); %}
%typemap(out) OdInt32 *PolyCounts %{ $result = qortPolyCountsBlock(arg1); %}

%include "qzkernel/xqb_display.h"

/* The member forms stop here: a parameter of the same type and name in an
   operation is not a member. (VyColorRef keeps its form: operations take
   it by value.) */
%clear HWND hWnd, HDC hDc, HPALETTE hPalette;
%clear HWND *hWnd, HDC *hDc, HPALETTE *hPalette;
%clear POINT Pnt, POINT Pnt1, POINT Pnt2, POINT LlDevicePoint, POINT UrDevicePoint, POINT LlObjPoint, POINT UrObjPoint,
    POINT LlClipPoint, POINT UrClipPoint;
%clear POINT *Pnt, POINT *Pnt1, POINT *Pnt2, POINT *LlDevicePoint, POINT *UrDevicePoint, POINT *LlObjPoint,
    POINT *UrObjPoint, POINT *LlClipPoint, POINT *UrClipPoint;
%clear double cursorpnt1[3], double cursorpnt2[3], double Pnt[3], double Pnt1[3], double Pnt2[3], double VportMin[3],
    double VportMax[3], double MatWcsToVcs[4][4], double MatVcsToWcs[4][4], double LowLeCorn[2], double UppRiCorn[2],
    XQB_GENOUT_POINT Pnts[4], IMAGE_PNT_3D LlWorldPoint, IMAGE_PNT_3D UrWorldPoint, OdInt32 *PolyCounts;
