#pragma once
// An option wrapper ties program variables (usually the fields of one global options record) to
// a property tree: it knows each option's path, value, default, description and type, lets a
// settings screen list, show, edit and reset options by number, and keeps them in an XML file
// "<NomOptions>.xml" in the options folder (the executable's folder unless set otherwise).
//
//   class TOptionsWrapperExemple : public TOptionsWrapper {
//   public:
//       TOptionsWrapperExemple() { FNomOptions = QStringLiteral("Options Exemple"); }
//   protected:
//       void BindOptions(TypeModeLiaison AMode) override {
//           Bind(QStringLiteral("Trace"), GOptions.Trace, KDefauts.Trace, QStringLiteral("active la trace"), AMode);
//       }
//   };
//   TOptionsWrapper::ChargerDepuisFichier<TOptionsWrapperExemple>();   // at start-up
//
// Subclasses bind in BindOptions; Initialiser (variables -> trees) must run before the trees are
// read, Valider writes the trees back into the variables.

#include "platform/rtl/Possede.h"
#include "runtime/options/OptionSaisiesDiverses.h"
#include "core/proprietes/Proprietes.h"
#include "core/serialisation/TypeInfo.h"
#include "platform/rtl/Statut.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QDomElement;
class QObject;

namespace orv {

enum class TypeModeLiaison : uint8_t {
    mlInitWrapper = 0,  // the variables' values go into the trees, and the bindings are declared
    mlValidWrapper = 1, // the trees' values go back into the variables
};

// What the wrapper knows of one bound path beyond its value.
struct TAutreInfo
{
    QString Description;
    QString StrDuType;   // the type's name for enumerations and typed sets, else empty
    QStringList ListeEnum; // the enumeration's (or the set element's) value names, by ordinal
};

class TOptionsWrapper
{
public:
    TOptionsWrapper();
    virtual ~TOptionsWrapper();
    TOptionsWrapper(const TOptionsWrapper&) = delete;
    TOptionsWrapper& operator=(const TOptionsWrapper&) = delete;

    // The name the FromFile question shows; by default the C++ class name without namespace.
    virtual QString ClassName() const;

    const QString& NomOptions() const { return FNomOptions; }
    void SetNomOptions(const QString& ANom) { FNomOptions = ANom; }
    const IPtr<IOptionSaisiesDiverses>& OptionSaisiesDiverses() const { return FOptionSaisiesDiverses; }
    void SetOptionSaisiesDiverses(IPtr<IOptionSaisiesDiverses> AService) { FOptionSaisiesDiverses = std::move(AService); }

    const TProprietes& ValeurOptions() const { return FValeurOptions; }
    const TProprietes& ValeursParDefaut() const { return FValeursParDefaut; }
    // Nothing when the path was never bound.
    const TAutreInfo* AutreInfo(const QString& APathProp) const;

    // Bindings, one per kind of variable. mlInitWrapper adds the value and the default under
    // the path (the path must not be bound yet); mlValidWrapper reads the value back when the
    // path is present and raises the type-mismatch error when it holds another kind.
    void Bind(const QString& APathProp, int32_t& AVal, const int32_t& AValDef, const QString& ADescr, TypeModeLiaison AMode);
    void Bind(const QString& APathProp, uint32_t& AVal, const uint32_t& AValDef, const QString& ADescr, TypeModeLiaison AMode);
    void Bind(const QString& APathProp, int64_t& AVal, const int64_t& AValDef, const QString& ADescr, TypeModeLiaison AMode);
    void Bind(const QString& APathProp, long double& AVal, const long double& AValDef, const QString& ADescr, TypeModeLiaison AMode);
    void Bind(const QString& APathProp, TDateTime& AVal, const TDateTime& AValDef, const QString& ADescr, TypeModeLiaison AMode);
    void Bind(const QString& APathProp, QString& AVal, const QString& AValDef, const QString& ADescr, TypeModeLiaison AMode);
    void Bind(const QString& APathProp, bool& AVal, const bool& AValDef, const QString& ADescr, TypeModeLiaison AMode);
    // A whole tree: the trees get copies; reading back replaces AVal's content by a copy.
    void Bind(const QString& APathProp, TProprietes& AVal, const TProprietes& AValDef, const QString& ADescr, TypeModeLiaison AMode);
    // A one-byte enumeration, stored as its ordinal; the type gives its name and value names.
    void BindEnum(const QString& APathProp, uint8_t& AVal, const uint8_t& AValDef, const QString& ADescr,
                  const TTypeInfo* ATypeInfoEnum, TypeModeLiaison AMode);
    template <class E>
    void BindEnum(const QString& APathProp, E& AVal, const E& AValDef, const QString& ADescr,
                  const TTypeInfo* ATypeInfoEnum, TypeModeLiaison AMode)
    {
        static_assert(sizeof(E) == 1, "BindEnum binds one-byte enumerations");
        BindEnum(APathProp, reinterpret_cast<uint8_t&>(AVal), reinterpret_cast<const uint8_t&>(AValDef), ADescr,
                 ATypeInfoEnum, AMode);
    }
    // A set of ATaille bytes (1 to 32); the typed form names the set type and its members.
    void BindSet(const QString& APathProp, void* AVal, const void* AValDef, const QString& ADescr, int ATaille,
                 const TTypeInfo* ATypeInfoSetof, TypeModeLiaison AMode);
    void BindSet(const QString& APathProp, void* AVal, const void* AValDef, const QString& ADescr, int ATaille,
                 TypeModeLiaison AMode);

    // Makes sure both trees hold a sub-tree at that path.
    void AddSubTree(const QString& ANomClef);

    // Empties the trees and what is known of the bindings.
    void Vider();
    // Vider, then the variables go into the trees.
    void Initialiser();
    // The trees go back into the variables.
    void Valider();

    // The option file: the options folder, the option-set name and ".xml".
    QString FichierSauvegarde() const;
    // Reads the option file into the variables when there is one, after asking the developer
    // in an attended run (an unattended run never asks). Entries that cannot be read (without
    // "nom", too deep, holding bytes that are not UTF-8, malformed), options the wrapper does
    // not know and values of another kind are skipped (each noted in AAnomalies and in the
    // log); a file that cannot be read at all (malformed, too deep, too large) leaves every
    // variable as it was. The file itself is never removed. True when the file was read.
    bool FromFile(QStringList* AAnomalies = nullptr);
    // Writes the current values to the option file, replacing it only once the new one is
    // complete; a failure saying why when it cannot be written.
    TStatut ToFile() const;
    // Removes the option file (a link is removed, not what it points to); true when none is left.
    [[nodiscard]] bool DeleteFile() const;

    // Start-up: an instance of the class reads its option file into the variables.
    using TClasseOptionsWrapper = Possede<TOptionsWrapper> (*)();
    static void ChargerDepuisFichier(TClasseOptionsWrapper AClasse);
    template <class T>
    static void ChargerDepuisFichier()
    {
        ChargerDepuisFichier([]() -> Possede<TOptionsWrapper> { return FairePossede<T>(); });
    }

    // By number: the position among the leaves of the value tree, from 0, in enumeration order.
    // A number outside 0..NbOptions()-1 raises EExceptionProprieteInexistante.
    int NbOptions() const;
    TypeCoupleEnumere OptionNumero(int ANumero) const;
    QString CheminOption(int ANumero) const;
    QString DescriptionOption(int ANumero) const;
    // Raises EExceptionProprieteInexistante when the option has no default.
    bool EstValeurParDefaut(int ANumero) const;
    QString TypeOption(int ANumero) const;
    QString TexteValeurOption(int ANumero) const;
    // A Boolean is inverted without asking; any other option is offered to the editing service.
    // True only when the value was changed (false when the user cancelled or no service is set).
    bool EditerOptionNumero(int ANumero, QObject* AParent);
    bool AffecterValeurParDefautAOptionNumero(int ANumero);

protected:
    virtual void BindOptions(TypeModeLiaison AMode) = 0;

    QString FNomOptions;
    TProprietes FValeurOptions;
    TProprietes FValeursParDefaut;
    // By path, lower-cased: paths ignore case as the trees' names do.
    QHash<QString, TAutreInfo> FAutresInfos;
    IPtr<IOptionSaisiesDiverses> FOptionSaisiesDiverses;

private:
    void Declarer(const QString& APathProp, const QString& ADescr, const TTypeInfo* AType = nullptr,
                  const QStringList& ANoms = QStringList());
    // AProfondeur: the levels above the element's children.
    void LireElements(const QDomElement& AElement, const QString& APrefixe, int AProfondeur, bool AOctetsInvalides,
                      QStringList& AAnomalies);
};

// The folder of the option files; empty puts back the default, the executable's folder.
void DefinirRepertoireOptions(const QString& ARepertoire);
QString RepertoireOptions();

// The question FromFile asks before reading a file: answers true to read it. The default shows
// an error-style Yes/No box without caption; a screen layer or a test may replace it. An empty
// procedure puts the default back; the previous procedure is answered.
using TProcQuestionFichierOptions = std::function<bool(const QString& ATexte)>;
TProcQuestionFichierOptions DefinirQuestionFichierOptions(TProcQuestionFichierOptions AProc);

// Whether nobody is there to answer a question: no widget application, another thread than the
// application's, or the offscreen or minimal platform. DefinirExecutionSansSurveillance forces
// the answer (std::nullopt goes back to detecting it).
bool ExecutionSansSurveillance();
void DefinirExecutionSansSurveillance(std::optional<bool> AForcee);

} // namespace orv
