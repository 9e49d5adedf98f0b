// Little-endian encoding of the record-file header and field descriptors.
#include "record_format.h"

#include <string.h>

// Converts the in-memory DBHEADER and FLDHEADER to their fixed little-endian byte forms and back.
// Each member is written at its own offset, so the disk bytes depend on neither struct padding nor
// host byte order. Each decoder reads exactly the offsets its encoder writes, and names and
// reserved bytes are copied as raw bytes.
void EncodeDbHeader(const DBHEADER &header, uint8_t out[kDbHeaderSize]) {
  out[0] = header.version;
  out[1] = header.updatey;
  out[2] = header.updatem;
  out[3] = header.updated;
  PutLe32(out + 4, header.maxrec);
  PutLe16(out + 8, header.hdrlngth);
  PutLe16(out + 10, header.reclngth);
  memcpy(out + 12, header.reserved, kReservedSize);
}

void DecodeDbHeader(const uint8_t in[kDbHeaderSize], DBHEADER *header) {
  header->version = in[0];
  header->updatey = in[1];
  header->updatem = in[2];
  header->updated = in[3];
  // Read back as signed, matching the int32_t that EncodeDbHeader wrote.
  header->maxrec = GetLeS32(in + 4);
  header->hdrlngth = GetLeU16(in + 8);
  header->reclngth = GetLeU16(in + 10);
  memcpy(header->reserved, in + 12, kReservedSize);
}

void EncodeFldHeader(const FLDHEADER &field, uint8_t out[kFldHeaderSize]) {
  memcpy(out, field.name, kFieldNameSize);
  out[20] = field.type;
  out[21] = field.pad;
  PutLe16(out + 22, field.length);
  PutLe16(out + 24, field.decimal);
}

void DecodeFldHeader(const uint8_t in[kFldHeaderSize], FLDHEADER *field) {
  memcpy(field->name, in, kFieldNameSize);
  field->type = in[20];
  field->pad = in[21];
  field->length = GetLeU16(in + 22);
  field->decimal = GetLeU16(in + 24);
}
