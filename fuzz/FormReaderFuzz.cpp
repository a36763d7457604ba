// Arbitrary text as a form description. The parser either raises an Exception or gives a tree
// that, written out again, parses to the same tree. The reader, on a small form of this
// target's own with real controls, either raises an Exception or binds every field of the form
// to a control of its own; the form is freed after each input, so nothing may be left behind.
#include "Toolkit.h"

#include "framework/FormReader.h"
#include "framework/Forms.h"
#include "framework/StdCtrls.h"
#include "reference/DescriptionWriter.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

class TFuzzForm : public TForm {
public:
    TEdit *edtInput = nullptr;
    TButton *btnGo = nullptr;
    TLabel *lblInput = nullptr;
    void btnGoClick(TObject *) { ++Clicks; }
    int Clicks = 0;

    explicit TFuzzForm(TComponent *Owner) : TForm(Owner) {}
};

// Described as fields and handler of TFuzzForm, so that a description naming them creates
// and binds controls.
TFormBinding BindingFor(const char *Description)
{
    return {"TFuzzForm",
            Description,
            nullptr,
            {PUBLISHED(TFuzzForm, edtInput), PUBLISHED(TFuzzForm, btnGo), PUBLISHED(TFuzzForm, lblInput)},
            {PUBLISHED(TFuzzForm, btnGoClick)}};
}

[[noreturn]] void Finding(const char *What, const std::string &Detail)
{
    std::fprintf(stderr, "%s:\n%s\n", What, Detail.c_str());
    std::abort();
}

void CheckParser(std::string_view Text)
{
    TDescriptionObject Tree;
    try {
        Tree = ParseFormDescription(Text, "Fuzz");
    } catch (const Exception &) {
        return; // a clear error naming the line is a valid answer
    }
    const std::string Again = WrittenDescription(Tree);
    try {
        if (SameTree(ParseFormDescription(Again, "Fuzz"), Tree))
            return;
    } catch (const Exception &E) {
        Finding("the written tree does not parse", E.Message() + "\n" + Again);
    }
    Finding("the tree differs once written out", Again);
}

// The binding takes the description as a C string, as the build embeds it: the reader sees the
// text up to its first NUL.
void ReadAndFree(const std::string &Text)
{
    const auto Form = std::make_unique<TFuzzForm>(nullptr);
    try {
        ReadFormDescription(*Form, BindingFor(Text.c_str()));
    } catch (const Exception &) {
        return; // the form, with whatever it created so far, is freed all the same
    }
    const auto Bound = [&Form](const TComponent *Field, const char *Name) {
        return Field && Form->FindComponent(Name) == Field;
    };
    if (!Bound(Form->edtInput, "edtInput") || !Bound(Form->btnGo, "btnGo") || !Bound(Form->lblInput, "lblInput"))
        Finding("a description was read without binding every field to the form's own control", Text);
    // Runs the handler when the description bound it, on this form.
    Form->btnGo->Click();
}

void CheckReader(const std::string &Text)
{
    const int WidgetsBefore = LiveWidgetCount();
    ReadAndFree(Text);
    if (LiveWidgetCount() != WidgetsBefore)
        Finding("the freed form left widgets behind", Text);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    UseOffscreenPlatform();
    try {
        Application->Initialize();
    } catch (const Exception &E) {
        std::fprintf(stderr, "%s\n", E.Message().c_str());
        std::exit(1);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *Data, std::size_t Size)
{
    const std::string Text(reinterpret_cast<const char *>(Data), Size);
    CheckParser(Text);
    CheckReader(Text);
    return 0;
}
