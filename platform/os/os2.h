// All operating-system services in one include.
#pragma once
#include "dos_beep.h"
#include "dos_country.h"
#include "dos_file.h"
#include "dos_module.h"
#include "dos_sem.h"
#include "dos_session.h"
#include "dos_shm.h"
#include "dos_thread.h"
#include "dos_time.h"
#include "os2def.h"
