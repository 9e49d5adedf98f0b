// The pages of a print job: line records of PRINTBUFF or the lines of PRINTFILE's file, L to a page.
#include <stdlib.h>
#include <string.h>

#include "print_job.h"

// Line records of cbLine bytes each; a record's text ends at its first zero or at its end.
USHORT PrintBufferPages(const PRINTTASK *task, const PAGELAYOUT *layout, PRINTDEV *dev) {
  const char *records = (const char *)task->job.pData;
  char *scratch = NULL;
  size_t scratchSize = 0;
  USHORT status = PJ_DONE;
  for (LONG i = 0; i < task->job.cLines && status == PJ_DONE;) {
    for (LONG row = 0; row < layout->linesPerPage && i < task->job.cLines && status == PJ_DONE; row++, i++) {
      PCSZ record = records + (size_t)i * task->job.cbLine;
      LONG length = (LONG)strnlen(record, task->job.cbLine);
      PCSZ text = PrintableText(record, &length, &scratch, &scratchSize);
      status = PrintLine(dev, layout, row, text, length);
    }
    if (status == PJ_DONE) status = EndPage(dev);
  }
  free(scratch);
  return status;
}

// Pages until the file is read; an empty file still prints one (empty) page.
USHORT PrintFilePages(LINEREADER *reader, char *line, const PAGELAYOUT *layout, PRINTDEV *dev) {
  char *scratch = NULL;
  size_t scratchSize = 0;
  USHORT status = PJ_DONE;
  do {
    LONG length;
    for (LONG row = 0; row < layout->linesPerPage && status == PJ_DONE && NextLine(reader, line, &length); row++) {
      PCSZ text = PrintableText(line, &length, &scratch, &scratchSize);
      status = PrintLine(dev, layout, row, text, length);
    }
    if (status == PJ_DONE) status = EndPage(dev);
  } while (status == PJ_DONE && !LinesAtEnd(reader));
  free(scratch);
  return status;
}
