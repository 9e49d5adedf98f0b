/* ThreadSanitizer builds only: pthread_mutex_clocklock through pthread_mutex_timedlock.
 *
 * The sanitizer runtime intercepts pthread_mutex_timedlock but not pthread_mutex_clocklock, which
 * the semaphore service waits with; it would see those mutexes released but never taken, and
 * report every timed holder. Linked ahead of the C library, this definition is the one every
 * module calls: it turns the deadline on `clock` into the same distance on the real-time clock. */
#define _GNU_SOURCE
#include <pthread.h>
#include <time.h>

int pthread_mutex_clocklock(pthread_mutex_t *mutex, clockid_t clock, const struct timespec *deadline) {
  struct timespec now, real;
  clock_gettime(clock, &now);
  clock_gettime(CLOCK_REALTIME, &real);
  long long left = (long long)(deadline->tv_sec - now.tv_sec) * 1000000000LL + (deadline->tv_nsec - now.tv_nsec);
  if (left < 0) left = 0;
  left += real.tv_nsec;
  real.tv_sec += (time_t)(left / 1000000000LL);
  real.tv_nsec = (long)(left % 1000000000LL);
  return pthread_mutex_timedlock(mutex, &real);
}
