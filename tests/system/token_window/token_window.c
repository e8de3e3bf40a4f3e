/* A plain Wayland window for the system tests, standing in for another program:
 *     token_window TITLE [fullscreen]
 * It shows a grey toplevel titled TITLE, fullscreen if asked, and on SIGUSR1 asks the compositor
 * for an xdg-activation token for its own surface, as a focused program does before it hands the
 * focus on, and prints the token on a line of its own. It ends on SIGTERM. */
#define _GNU_SOURCE
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <sys/signalfd.h>
#include <unistd.h>
#include <wayland-client.h>

#include "xdg-activation-v1-client-protocol.h"
#include "xdg-shell-client-protocol.h"

/* Opens one Wayland toplevel, paints it grey at each configure and prints an activation token for
   its surface whenever the signal loop asks for one. The registry listener fills the globals
   below, which the drawing and token code use without further checks, so main makes sure that all
   four are bound before it creates the surface. From then on, everything runs on one thread: the
   loop in main waits for the compositor or a signal, and the listeners run only while it
   dispatches events. */
static struct wl_compositor* compositor;
static struct wl_shm* shm;
static struct xdg_wm_base* wm_base;
static struct xdg_activation_v1* activation;
static struct wl_surface* surface;
/* The size of the next buffer, in pixels. It keeps its last value when the compositor leaves the
   choice to the client. */
static int width = 320, height = 240;

/* Binds the globals at version 1, so the compositor sends only that version's events and the
   listeners need no handlers for later ones. */
static void on_global(void* data, struct wl_registry* registry, uint32_t name,
                      const char* interface, uint32_t version) {
    (void)data;
    (void)version;
    if (strcmp(interface, wl_compositor_interface.name) == 0) {
        compositor = wl_registry_bind(registry, name, &wl_compositor_interface, 1);
    } else if (strcmp(interface, wl_shm_interface.name) == 0) {
        shm = wl_registry_bind(registry, name, &wl_shm_interface, 1);
    } else if (strcmp(interface, xdg_wm_base_interface.name) == 0) {
        wm_base = wl_registry_bind(registry, name, &xdg_wm_base_interface, 1);
    } else if (strcmp(interface, xdg_activation_v1_interface.name) == 0) {
        activation = wl_registry_bind(registry, name, &xdg_activation_v1_interface, 1);
    }
}
static void on_global_remove(void* data, struct wl_registry* registry, uint32_t name) {
    (void)data;
    (void)registry;
    (void)name;
}
static const struct wl_registry_listener registry_listener = {on_global, on_global_remove};

/* A compositor may treat a client that leaves its pings unanswered as hung. */
static void on_ping(void* data, struct xdg_wm_base* base, uint32_t serial) {
    (void)data;
    xdg_wm_base_pong(base, serial);
}
static const struct xdg_wm_base_listener wm_base_listener = {on_ping};

/* A buffer of the size the compositor asked for, all grey. */
static void draw(void) {
    /* XRGB8888 takes four bytes a pixel: 320 by 240 gives a stride of 1280 and a size of 307200
       bytes. */
    const int stride = width * 4, size = stride * height;
    const int fd = memfd_create("token-window", MFD_CLOEXEC);
    if (fd < 0 || ftruncate(fd, size) < 0) {
        perror("token_window: buffer");
        exit(1);
    }
    void* pixels = mmap(NULL, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    /* The same byte in each channel makes the grey; the X byte is ignored. */
    memset(pixels, 0x80, size);
    munmap(pixels, size);
    struct wl_shm_pool* pool = wl_shm_create_pool(shm, fd, size);
    struct wl_buffer* buffer =
        wl_shm_pool_create_buffer(pool, 0, width, height, stride, WL_SHM_FORMAT_XRGB8888);
    /* The buffer keeps the pool's memory alive, and the compositor has its own descriptor for it,
       so both the pool and the local descriptor can go. */
    wl_shm_pool_destroy(pool);
    close(fd);
    wl_surface_attach(surface, buffer, 0, 0);
    wl_surface_damage(surface, 0, 0, width, height);
    wl_surface_commit(surface);
}

/* Ends a configure sequence: the toplevel's size has come just before, so draw already uses it.
   The acknowledgement must precede the commit in draw, which then counts as the answer to this
   configure. */
static void on_surface_configure(void* data, struct xdg_surface* xdg_surface, uint32_t serial) {
    (void)data;
    xdg_surface_ack_configure(xdg_surface, serial);
    draw();
}
static const struct xdg_surface_listener surface_listener = {on_surface_configure};

static void on_toplevel_configure(void* data, struct xdg_toplevel* toplevel, int32_t w, int32_t h,
                                  struct wl_array* states) {
    (void)data;
    (void)toplevel;
    (void)states;
    /* A width or height of zero means that the client may choose, as for an ordinary window at
       first. */
    if (w > 0 && h > 0) {
        width = w;
        height = h;
    }
}
/* A request to close changes nothing: the window stays up. */
static void on_toplevel_close(void* data, struct xdg_toplevel* toplevel) {
    (void)data;
    (void)toplevel;
}
static const struct xdg_toplevel_listener toplevel_listener = {.configure = on_toplevel_configure,
                                                               .close = on_toplevel_close};

static void on_token_done(void* data, struct xdg_activation_token_v1* token, const char* text) {
    (void)data;
    printf("%s\n", text);
    /* Standard output is fully buffered when it goes to a pipe, so without the flush the reader
       would not see the token yet. */
    fflush(stdout);
    xdg_activation_token_v1_destroy(token);
}
static const struct xdg_activation_token_v1_listener token_listener = {on_token_done};

int main(int argc, char** argv) {
    if (argc < 2) {
        fprintf(stderr, "usage: token_window TITLE [fullscreen]\n");
        return 2;
    }
    struct wl_display* display = wl_display_connect(NULL);
    if (display == NULL) {
        fprintf(stderr, "token_window: no Wayland display\n");
        return 1;
    }
    struct wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registry_listener, NULL);
    /* Waits until the compositor has announced its globals, so that the check below sees them
       bound. */
    wl_display_roundtrip(display);
    if (!compositor || !shm || !wm_base || !activation) {
        fprintf(stderr, "token_window: the compositor lacks xdg-shell or xdg-activation\n");
        return 1;
    }
    xdg_wm_base_add_listener(wm_base, &wm_base_listener, NULL);
    surface = wl_compositor_create_surface(compositor);
    struct xdg_surface* xdg_surface = xdg_wm_base_get_xdg_surface(wm_base, surface);
    xdg_surface_add_listener(xdg_surface, &surface_listener, NULL);
    struct xdg_toplevel* toplevel = xdg_surface_get_toplevel(xdg_surface);
    xdg_toplevel_add_listener(toplevel, &toplevel_listener, NULL);
    xdg_toplevel_set_title(toplevel, argv[1]);
    xdg_toplevel_set_app_id(toplevel, argv[1]);
    if (argc > 2 && strcmp(argv[2], "fullscreen") == 0) {
        xdg_toplevel_set_fullscreen(toplevel, NULL);
    }
    /* A first commit without a buffer asks for the initial configure. Attaching a buffer before
       that configure is a protocol error, so drawing waits for on_surface_configure. */
    wl_surface_commit(surface);

    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGUSR1);
    sigaddset(&signals, SIGTERM);
    /* Blocked signals stay pending for the signalfd instead of taking their default action, which
       would end the program on SIGUSR1 too. */
    sigprocmask(SIG_BLOCK, &signals, NULL);
    struct pollfd fds[2] = {{wl_display_get_fd(display), POLLIN, 0},
                            {signalfd(-1, &signals, SFD_CLOEXEC), POLLIN, 0}};
    for (;;) {
        /* Announcing a read fails while events are still queued, so these are dispatched first;
           otherwise poll could sleep on events already received. Each successful announcement must
           be followed by either a read or a cancel, as the branches below do. */
        while (wl_display_prepare_read(display) != 0) {
            wl_display_dispatch_pending(display);
        }
        /* Sends the requests queued by the last pass, such as a token's commit, before the loop
           sleeps. */
        wl_display_flush(display);
        if (poll(fds, 2, -1) < 0) {
            wl_display_cancel_read(display);
            continue;
        }
        if (fds[0].revents & POLLIN) {
            if (wl_display_read_events(display) < 0) {
                return 1;
            }
        } else {
            wl_display_cancel_read(display);
        }
        if (fds[0].revents & (POLLERR | POLLHUP)) {
            return 1;
        }
        wl_display_dispatch_pending(display);
        if (fds[1].revents & POLLIN) {
            struct signalfd_siginfo info;
            if (read(fds[1].fd, &info, sizeof info) == sizeof info && info.ssi_signo == SIGTERM) {
                return 0;
            }
            struct xdg_activation_token_v1* token =
                xdg_activation_v1_get_activation_token(activation);
            xdg_activation_token_v1_add_listener(token, &token_listener, NULL);
            xdg_activation_token_v1_set_surface(token, surface);
            /* The token arrives later through on_token_done, which prints and destroys it. */
            xdg_activation_token_v1_commit(token);
        }
    }
}
