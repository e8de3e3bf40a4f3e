// Loaded into KWin by the system tests: tells, on KWin's log, a window's state each time it
// changes, as one line of JSON after "tadhkir-window ". Plasma 5 names windows "clients", Plasma 6
// "windows".
function report(window) {
    print("tadhkir-window " + JSON.stringify({
        time: Date.now() / 1000,
        caption: window.caption,
        active: window.active,
        demandsAttention: window.demandsAttention,
        fullScreen: window.fullScreen,
        stackingOrder: window.stackingOrder,
    }));
}

function watch(window) {
    report(window);
    for (const change of [window.activeChanged, window.demandsAttentionChanged,
                          window.fullScreenChanged, window.captionChanged,
                          window.stackingOrderChanged]) {
        change.connect(() => report(window));
    }
}

(workspace.windowList ? workspace.windowList() : workspace.clientList()).forEach(watch);
(workspace.windowAdded || workspace.clientAdded).connect(watch);
print("tadhkir-watching");
