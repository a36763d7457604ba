// Turns a parsed form description into controls: creates them, sets their properties and binds
// the form's published fields and handlers.
#include "FormReader.h"

#include "FormDescription.h"
#include "Forms.h"
#include "StdCtrls.h"

#include <functional>
#include <map>
#include <optional>

namespace {

// Where the reader is: the description's name for messages, the form, and the references that
// can only be resolved once every control exists.
struct TReadContext {
    // ReadFormDescription passes the binding's class name here, so error messages name the form's
    // class. It is only a view: the text behind it must outlive the context.
    std::string_view Source;
    TForm &Form;
    const TFormBinding &Binding;
    // Each entry runs once, after the whole tree of controls is built. Entries keep a reference to
    // this context, so they must run before it goes out of scope.
    std::vector<std::function<void()>> Fixups;
    // The designed tab orders, set once every control exists: a position counts among all the
    // siblings, also those described later. Set lowest first, each lands where it was designed.
    std::multimap<int, TWinControl *> TabOrders;

    // Being [[noreturn]], it lets callers use a value straight after a failed check without an
    // else branch, as IntegerOf and ColorOf do.
    [[noreturn]] void Fail(int Line, const AnsiString &What) const
    {
        throw Exception(DescriptionError(Source, Line, What));
    }
};

using TKind = TDescriptionValue::TKind;

// A number outside ±1'000'000 gets the same message as a value of the wrong kind: Width = 1000001
// is refused just as Width = 'abc' is.
int IntegerOf(const TDescriptionProperty &Prop, const TReadContext &Context)
{
    if (Prop.Value.Kind != TKind::Integer || Prop.Value.Integer < -1'000'000 || Prop.Value.Integer > 1'000'000)
        Context.Fail(Prop.Line, "„" + Prop.Name + "“ erwartet eine ganze Zahl");
    // The range check above has to come first: it ensures that narrowing from long long to int
    // loses nothing.
    return static_cast<int>(Prop.Value.Integer);
}

// The result refers into the parsed description, so it is valid only as long as that tree is. Code
// that runs later has to copy it.
const AnsiString &StringOf(const TDescriptionProperty &Prop, const TReadContext &Context)
{
    if (Prop.Value.Kind != TKind::String)
        Context.Fail(Prop.Line, "„" + Prop.Name + "“ erwartet eine Zeichenkette");
    return Prop.Value.Text;
}

const AnsiString &IdentifierOf(const TDescriptionProperty &Prop, const TReadContext &Context)
{
    if (Prop.Value.Kind != TKind::Identifier)
        Context.Fail(Prop.Line, "„" + Prop.Name + "“ erwartet einen Bezeichner");
    return Prop.Value.Text;
}

// The comparison is exact, so "true" in lower case is refused, and so is 1, which already fails in
// IdentifierOf for being an integer.
bool BooleanOf(const TDescriptionProperty &Prop, const TReadContext &Context)
{
    const AnsiString &Word = IdentifierOf(Prop, Context);
    if (Word != "True" && Word != "False")
        Context.Fail(Prop.Line, "„" + Prop.Name + "“ erwartet True oder False");
    return Word == "True";
}

// Accepts a number in TColor's own layout or one of the four names below. Color = 16711680 is
// 0xFF0000, blue at 255 with no red or green, because blue sits in the third byte.
TColor ColorOf(const TDescriptionProperty &Prop, const TReadContext &Context)
{
    static const std::map<AnsiString, TColor> Names = {
        {"clBtnFace", clBtnFace}, {"clWindow", clWindow}, {"clWindowText", clWindowText}, {"clBtnText", clBtnText}};
    if (Prop.Value.Kind == TKind::Integer)
        return static_cast<TColor>(Prop.Value.Integer);
    // A string or a set ends here with IdentifierOf's message; only an identifier gets as far as
    // the lookup and can be reported as an unknown colour.
    const auto Found = Names.find(IdentifierOf(Prop, Context));
    if (Found == Names.end())
        Context.Fail(Prop.Line, "unbekannte Farbe „" + Prop.Value.Text + "“");
    return Found->second;
}

// Font.Style = [fsBold, fsItalic, fsUnderline, fsStrikeOut], any of them.
void SetFontStyle(TFont &Font, const TDescriptionProperty &Prop, const TReadContext &Context)
{
    if (Prop.Value.Kind != TKind::Set)
        Context.Fail(Prop.Line, "„Font.Style“ erwartet eine Menge wie [fsBold]");
    // The set states the whole style, not an addition to it. Clearing all four first means
    // [fsBold] also turns italic off, and an empty set leaves a regular face.
    Font.Bold = Font.Italic = Font.Underline = Font.StrikeOut = false;
    const std::map<AnsiString, bool TFont::*> Styles = {{"fsBold", &TFont::Bold},
                                                        {"fsItalic", &TFont::Italic},
                                                        {"fsUnderline", &TFont::Underline},
                                                        {"fsStrikeOut", &TFont::StrikeOut}};
    for (const AnsiString &Element : Prop.Value.Elements) {
        const auto Found = Styles.find(Element);
        if (Found == Styles.end())
            Context.Fail(Prop.Line, "unbekannter Schriftstil „" + Element + "“");
        Font.*(Found->second) = true;
    }
}

// A property that the description may set on controls of class T.
struct TPropertySetter {
    const char *Name;
    // The result tells ApplyProperties whether to go on searching. This lets one name have several
    // entries, as "Caption" has for buttons, labels and forms.
    std::function<bool(TComponent &, const TDescriptionProperty &, TReadContext &)> Apply; // false: not for this class
};

// Wraps a setter for class T so that setters for different classes fit in one table. T must be
// written out at each use, since it cannot be deduced from a lambda.
template <typename T>
TPropertySetter Property(const char *Name, void (*Set)(T &, const TDescriptionProperty &, TReadContext &))
{
    return {Name, [Set](TComponent &Component, const TDescriptionProperty &Prop, TReadContext &Context) {
                // The pointer form of dynamic_cast gives null instead of throwing when the control
                // is of another class. It also accepts derived classes, so one TControl entry
                // serves edits, buttons, labels and the form.
                auto *Typed = dynamic_cast<T *>(&Component);
                if (Typed)
                    Set(*Typed, Prop, Context);
                return Typed != nullptr;
            }};
}

// Changes one field of the control's font.
template <typename TField>
void SetFontField(TControl &C, TField TFont::*Field, TField Value)
{
    // Works on a copy of the current font and hands the whole font back, so Font.Name, Font.Height
    // and Font.Color add up in whatever order the description gives them.
    TFont Font = C.Font();
    Font.*Field = Value;
    C.SetFont(Font);
}

// The one list of what a description may set. A dotted name such as "Font.Height" is an ordinary
// key here and is not split at the dot. A new property needs an entry here and, if it places the
// control, also in IsPlacement.
const std::vector<TPropertySetter> &Properties()
{
    static const std::vector<TPropertySetter> Table = {
        Property<TControl>("Left", [](TControl &C, const auto &Prop, auto &Ctx) { C.SetLeft(IntegerOf(Prop, Ctx)); }),
        Property<TControl>("Top", [](TControl &C, const auto &Prop, auto &Ctx) { C.SetTop(IntegerOf(Prop, Ctx)); }),
        Property<TControl>("Width", [](TControl &C, const auto &Prop, auto &Ctx) { C.SetWidth(IntegerOf(Prop, Ctx)); }),
        Property<TControl>("Height",
                           [](TControl &C, const auto &Prop, auto &Ctx) { C.SetHeight(IntegerOf(Prop, Ctx)); }),
        Property<TControl>("Color", [](TControl &C, const auto &Prop, auto &Ctx) { C.SetColor(ColorOf(Prop, Ctx)); }),
        Property<TControl>("Font.Name", [](TControl &C, const auto &Prop,
                                           auto &Ctx) { SetFontField(C, &TFont::Name, StringOf(Prop, Ctx)); }),
        Property<TControl>("Font.Height", [](TControl &C, const auto &Prop,
                                             auto &Ctx) { SetFontField(C, &TFont::Height, IntegerOf(Prop, Ctx)); }),
        Property<TControl>("Font.Color", [](TControl &C, const auto &Prop,
                                            auto &Ctx) { SetFontField(C, &TFont::Color, ColorOf(Prop, Ctx)); }),
        Property<TControl>("Font.Style",
                           [](TControl &C, const auto &Prop, auto &Ctx) {
                               // SetFontStyle changes this copy, so an unknown style raises before
                               // the control's font is touched.
                               TFont Font = C.Font();
                               SetFontStyle(Font, Prop, Ctx);
                               C.SetFont(Font);
                           }),
        // Only the desktop's default character set exists here: UTF-8.
        Property<TControl>("Font.Charset",
                           [](TControl &, const auto &Prop, auto &Ctx) {
                               // Nothing is set, but the entry has to exist: without it,
                               // ApplyProperties would refuse the line as an unknown property.
                               if (IdentifierOf(Prop, Ctx) != "DEFAULT_CHARSET")
                                   Ctx.Fail(Prop.Line, "nur DEFAULT_CHARSET wird unterstützt");
                           }),
        Property<TWinControl>("TabOrder", [](TWinControl &C, const auto &Prop,
                                             auto &Ctx) { Ctx.TabOrders.emplace(IntegerOf(Prop, Ctx), &C); }),
        Property<TWinControl>("TabStop",
                              [](TWinControl &C, const auto &Prop, auto &Ctx) { C.SetTabStop(BooleanOf(Prop, Ctx)); }),
        Property<TEdit>("Text", [](TEdit &C, const auto &Prop, auto &Ctx) { C.SetText(StringOf(Prop, Ctx)); }),
        Property<TEdit>("ReadOnly", [](TEdit &C, const auto &Prop, auto &Ctx) { C.SetReadOnly(BooleanOf(Prop, Ctx)); }),
        Property<TButton>("Caption", [](TButton &C, const auto &Prop, auto &Ctx) { C.SetText(StringOf(Prop, Ctx)); }),
        Property<TButton>("OnClick",
                          [](TButton &C, const auto &Prop, auto &Ctx) {
                              const AnsiString &Name = IdentifierOf(Prop, Ctx);
                              // The description can name only handlers listed in the binding. The
                              // return inside the loop leaves the lambda, so the failure after it
                              // is reached only when no name matched.
                              for (const TPublishedHandler &Handler : Ctx.Binding.Handlers)
                                  if (Name == Handler.Name) {
                                      C.OnClick = Handler.Bind(Ctx.Form);
                                      return;
                                  }
                              Ctx.Fail(Prop.Line, "unbekannte Ereignisbehandlung „" + Name + "“");
                          }),
        Property<TLabel>("Caption", [](TLabel &C, const auto &Prop, auto &Ctx) { C.SetCaption(StringOf(Prop, Ctx)); }),
        Property<TLabel>("FocusControl",
                         [](TLabel &C, const auto &Prop, auto &Ctx) {
                             // The box may be described after the label.
                             Ctx.Fixups.push_back([&C, &Ctx, Name = IdentifierOf(Prop, Ctx), Line = Prop.Line] {
                                 // Runs from the loop over Fixups in ReadFormDescription, with its
                                 // own copies of the name and line. A name that does not exist and
                                 // one whose component is no TWinControl both give null, and so
                                 // the same message.
                                 auto *Target = dynamic_cast<TWinControl *>(Ctx.Form.FindComponent(Name));
                                 if (!Target)
                                     Ctx.Fail(Line, "kein fokussierbares Steuerelement „" + Name + "“");
                                 C.SetFocusControl(Target);
                             });
                         }),
        Property<TForm>("Caption", [](TForm &C, const auto &Prop, auto &Ctx) { C.SetCaption(StringOf(Prop, Ctx)); }),
        // Places and sizes are designed at 96 dpi, from which the backends scale to the screen; the
        // designer's text height is not needed to lay the form out.
        Property<TForm>("PixelsPerInch",
                        [](TForm &, const auto &Prop, auto &Ctx) {
                            // The value is only checked, never stored: any other density would
                            // need the coordinates converted, and nothing here does that.
                            if (IntegerOf(Prop, Ctx) != 96)
                                Ctx.Fail(Prop.Line, "nur PixelsPerInch = 96 wird unterstützt");
                        }),
        Property<TForm>("TextHeight", [](TForm &, const auto &Prop, auto &Ctx) { IntegerOf(Prop, Ctx); }),
    };
    return Table;
}

// The properties that place a control, set before it has a parent: a backend can then make its
// window right at its place instead of moving it there.
bool IsPlacement(const TDescriptionProperty &Prop)
{
    // Compares the full name, so Font.Height does not count as placement although it ends in
    // Height.
    return Prop.Name == "Left" || Prop.Name == "Top" || Prop.Name == "Width" || Prop.Name == "Height";
}

// The form takes All in one pass. A child control takes Placement before SetParent and Others
// after it.
enum class TWhichProperties { All, Placement, Others };

// Applies the properties in the order of the description. The first one that fails raises and
// leaves those before it applied, so the caller has to discard the form.
void ApplyProperties(TComponent &Component, const TDescriptionObject &Object, TReadContext &Context,
                     TWhichProperties Which = TWhichProperties::All)
{
    for (const TDescriptionProperty &Prop : Object.Properties) {
        // Each property passes this test in exactly one of the two partial passes. For Caption,
        // IsPlacement is false: the Placement pass skips it (false != true) and the Others pass
        // applies it (false != false does not hold).
        if (Which != TWhichProperties::All && IsPlacement(Prop) != (Which == TWhichProperties::Placement))
            continue;
        bool Known = false;
        // Apply runs only when the name matches. For a label's Caption the button's entry comes
        // first and returns false, so the search goes on to the label's entry, which sets it.
        for (const TPropertySetter &Setter : Properties())
            if (Prop.Name == Setter.Name && Setter.Apply(Component, Prop, Context)) {
                Known = true;
                break;
            }
        // Reached for a name that is not in the table and for one that exists but not for this
        // class, such as OnClick on a TLabel.
        if (!Known)
            Context.Fail(Prop.Line, "unbekannte Eigenschaft „" + Prop.Name + "“ für " + Object.ClassName);
    }
}

// The classes a description may create.
std::optional<std::function<TControl *(TComponent *)>> ControlClass(const AnsiString &Name)
{
    static const std::map<AnsiString, std::function<TControl *(TComponent *)>> Classes = {
        {"TLabel", [](TComponent *Owner) -> TControl * { return new TLabel(Owner); }},
        {"TEdit", [](TComponent *Owner) -> TControl * { return new TEdit(Owner); }},
        {"TButton", [](TComponent *Owner) -> TControl * { return new TButton(Owner); }},
    };
    // An unknown class gives nullopt rather than an exception, because the line needed for the
    // message is known only to CreateChildren.
    const auto Found = Classes.find(Name);
    return Found == Classes.end() ? std::nullopt : std::optional(Found->second);
}

// Works depth first: a control is created, parented and given its properties before its own
// children, and these come before its next sibling.
void CreateChildren(TWinControl &Parent, const TDescriptionObject &Object, TReadContext &Context)
{
    for (const TDescriptionObject &Child : Object.Children) {
        const auto Create = ControlClass(Child.ClassName);
        if (!Create)
            Context.Fail(Child.Line, "unbekannte Klasse „" + Child.ClassName + "“");
        // Names must be unique in the whole form, not just among siblings, because FocusControl
        // and the published fields find controls by name alone. Checking before the creation means
        // a refused control is never made.
        if (Context.Form.FindComponent(Child.Name))
            Context.Fail(Child.Line, "der Name „" + Child.Name + "“ ist schon vergeben");
        // The owner is the form even for a nested control, while the parent is set separately
        // below. That is why FindComponent on the form finds controls at every depth.
        TControl *Control = (*Create)(&Context.Form);
        Control->SetName(Child.Name);
        ApplyProperties(*Control, Child, Context, TWhichProperties::Placement);
        Control->SetParent(&Parent);
        // TabOrder and FocusControl belong to this pass alone, so each is queued in the context
        // once, not twice.
        ApplyProperties(*Control, Child, Context, TWhichProperties::Others);
        if (!Child.Children.empty()) {
            // Only a TWinControl can be a parent. The message gives the line of the first nested
            // control, where the mistake shows, not that of the control around it.
            auto *Container = dynamic_cast<TWinControl *>(Control);
            if (!Container)
                Context.Fail(Child.Children.front().Line, Child.ClassName + " kann keine Steuerelemente enthalten");
            CreateChildren(*Container, Child, Context);
        }
    }
}

// Checks both directions: first that each described control has a field, then that each field
// finds a control of a fitting class. It needs the finished tree, so it comes after
// CreateChildren.
void BindFields(const TDescriptionObject &Root, TReadContext &Context)
{
    // Every described control needs a field of the form, and every field a control.
    std::function<void(const TDescriptionObject &)> CheckNamed = [&](const TDescriptionObject &Object) {
        // Starts with the children, so the form's own name needs no field. The function calls
        // itself for nested controls, which is why it is held in a std::function.
        for (const TDescriptionObject &Child : Object.Children) {
            bool Declared = false;
            for (const TPublishedField &Field : Context.Binding.Fields)
                Declared = Declared || Child.Name == Field.Name;
            if (!Declared)
                Context.Fail(Child.Line, "„" + Child.Name + "“ ist kein Feld von " + Root.ClassName);
            CheckNamed(Child);
        }
    };
    // This runs over the whole tree before the first field is bound, so an undeclared control
    // raises while all fields are still untouched.
    CheckNamed(Root);
    for (const TPublishedField &Field : Context.Binding.Fields) {
        // A field has no line in the description, so both errors below give the line of the form's
        // object.
        TComponent *Component = Context.Form.FindComponent(Field.Name);
        if (!Component)
            Context.Fail(Root.Line, "kein Steuerelement für das Feld „" + AnsiString(Field.Name) + "“");
        if (!Field.Bind(Context.Form, Component))
            Context.Fail(Root.Line,
                         "das Feld „" + AnsiString(Field.Name) + "“ passt nicht zur Klasse des Steuerelements");
    }
}

} // namespace

// The order matters: controls first, then references and tab orders between them, then the fields.
// An exception leaves the form half built and nothing is undone here; CreateFormOf holds the form
// in a unique_ptr, which frees it in that case.
void ReadFormDescription(TForm &Form, const TFormBinding &Binding)
{
    // Parsing finishes before the form is touched, so a syntax error changes nothing. The same
    // holds for the class check below.
    const TDescriptionObject Root = ParseFormDescription(Binding.Description, Binding.ClassName);
    TReadContext Context{Binding.ClassName, Form, Binding, {}, {}};
    if (Root.ClassName != Binding.ClassName)
        Context.Fail(Root.Line, "die Beschreibung ist für " + Root.ClassName + ", nicht für " + Binding.ClassName);
    Form.SetName(Root.Name);
    ApplyProperties(Form, Root, Context);
    CreateChildren(Form, Root, Context);
    for (const auto &Fixup : Context.Fixups)
        Fixup();
    // A multimap runs in ascending order and keeps equal keys in the order they were added.
    // Siblings described with 2, 0 and 1 are set as 0, 1, 2. Positions from different parents may
    // interleave here, but within each parent the order stays ascending.
    for (const auto &[Order, Control] : Context.TabOrders)
        Control->SetTabOrder(Order);
    BindFields(Root, Context);
    // The icon is optional; a binding without one makes no SetIcon call.
    if (Binding.Icon)
        Form.SetIcon(*Binding.Icon);
}
