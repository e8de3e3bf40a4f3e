/* Waits for a top-level window whose title contains TITLE to be mapped and prints the wall-clock
 * time of the map in microseconds, then the window's id. An X event rather than polling, so the
 * time is that of the map itself, not of the next look.
 *
 * Prints "ready" as soon as it listens: a caller that starts the program only then cannot miss
 * the map. Exits 1, printing nothing more, if no such window maps within TIMEOUT_SECONDS.
 *
 *   map-watch TITLE TIMEOUT_SECONDS
 */
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static long long NowMicros(void) {
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    return now.tv_sec * 1000000LL + now.tv_nsec / 1000;
}

static int TitleContains(Display* display, Window window, const char* title) {
    Atom type;
    int format;
    unsigned long count, remaining;
    unsigned char* name = NULL;
    const Atom property = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    if (XGetWindowProperty(display, window, property, 0, 1024, False, utf8, &type, &format,
                           &count, &remaining, &name) != Success || name == NULL) {
        return 0;
    }
    const int found = strstr((const char*)name, title) != NULL;
    XFree(name);
    return found;
}

int main(int argc, char* argv[]) {
    if (argc != 3) {
        fprintf(stderr, "usage: map-watch TITLE TIMEOUT_SECONDS\n");
        return 2;
    }
    Display* display = XOpenDisplay(NULL);
    if (display == NULL) {
        fprintf(stderr, "map-watch: cannot open the display\n");
        return 2;
    }
    /* Without a window manager, top-level windows are the root's children: their maps reach
     * whoever listens to the root's substructure. */
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    printf("ready\n");
    fflush(stdout);

    const long long deadline = NowMicros() + atoll(argv[2]) * 1000000LL;
    struct pollfd connection = {.fd = ConnectionNumber(display), .events = POLLIN};
    for (;;) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != MapNotify) {
                continue;
            }
            const long long mapped = NowMicros();
            if (TitleContains(display, event.xmap.window, argv[1])) {
                printf("%lld %lu\n", mapped, (unsigned long)event.xmap.window);
                return 0;
            }
        }
        const long long left = deadline - NowMicros();
        if (left <= 0 || poll(&connection, 1, (int)(left / 1000) + 1) < 0) {
            fprintf(stderr, "map-watch: no window \"%s\" mapped in time\n", argv[1]);
            return 1;
        }
    }
}
