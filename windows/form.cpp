#include "windows/form.h"

Form::Form(WindowHost& host, const WindowDesign& design) : host_(host), design_(design) {}

Form::~Form() = default;

void Form::Form_CloseRequest() {
    host_.Unload(*this);
}
