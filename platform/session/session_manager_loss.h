#pragma once

// From here on, an X session manager that dies, or reports a fatal error, costs the program its
// session management and nothing else: libICE and libSM would end the program (exit status 1),
// taking a waiting reminder with it. The connection that the toolkit opened to it is dropped
// instead, with one line on stderr, and the program runs on. Call once the application exists.
void SurviveSessionManagerLoss();
