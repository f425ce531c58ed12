/*
 * Keeps named options in step between bound variables, two trees (values and defaults) and an XML
 * file. BindOptions runs in one of two modes: Initialiser empties the trees and fills them from
 * the variables, Valider copies the value tree back into the variables. FromFile reads the file
 * between these two passes, so that an entry is checked against a known path and kind. The
 * numbered methods show and edit the value tree, and their changes reach the variables only at the
 * next Valider. The directory, the question and the unattended setting are shared by the whole
 * process.
 */
#include "runtime/options/OptionsWrapper.h"

#include "platform/rtl/Possede.h"
#include "runtime/options/Messages.h"
#include "core/outils/LimitesLecture.h"
#include "core/proprietes/DocumentXML.h"
#include "core/proprietes/EncodageSetOf.h"
#include "core/proprietes/SauvegardeurXML.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FloatText.h"
#include "platform/rtl/FormatSettings.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QDomElement>
#include <QDomNamedNodeMap>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QThread>

#include <cxxabi.h>

#include <cstdlib>
#include <cstring>
#include <exception>
#include <typeinfo>

namespace orv {

namespace {

Q_LOGGING_CATEGORY(LogOptions, "orv.options")

QString& RepertoireDefini()
{
    // Built at first use, so it is ready whatever the order of static initialisation. Empty means
    // that no directory was set.
    static QString repertoire;
    return repertoire;
}

std::optional<bool>& SansSurveillanceForcee()
{
    // Three states: empty leaves the decision to the tests of ExecutionSansSurveillance, true or
    // false replaces them.
    static std::optional<bool> forcee;
    return forcee;
}

bool QuestionParDefaut(const QString& ATexte)
{
    QMessageBox boite(QMessageBox::Critical, QString(), ATexte, QMessageBox::Yes | QMessageBox::No);
    // Escape counts as No as well, being tied to the one button of the box that has a refusing
    // role.
    return boite.exec() != QMessageBox::No;
}

TProcQuestionFichierOptions& Question()
{
    static TProcQuestionFichierOptions question = QuestionParDefaut;
    return question;
}

QString Texte(const char* AFormat, const QString& A, const QString& B)
{
    // The format has to take exactly two strings. The UTF-8 buffers are temporaries that last
    // until the end of this statement, long enough for the call.
    return QString::asprintf(AFormat, qUtf8Printable(A), qUtf8Printable(B));
}

QString NomGenre(TypeTypeProp AType)
{
    // There is no default label, so that a compiler can warn about a kind added to the enumeration
    // and forgotten here; the empty string serves a value outside it.
    switch (AType) {
    case TypeTypeProp::tvInteger: return QStringLiteral("Integer");
    case TypeTypeProp::tvCardinal: return QStringLiteral("Cardinal");
    case TypeTypeProp::tvInt64: return QStringLiteral("Int64");
    case TypeTypeProp::tvExtended: return QStringLiteral("Extended");
    case TypeTypeProp::tvString: return QStringLiteral("STRING");
    case TypeTypeProp::tvBoolean: return QStringLiteral("Boolean");
    case TypeTypeProp::tvProprietes: return QStringLiteral("Proprietes");
    case TypeTypeProp::tvSet: return QStringLiteral("Set");
    case TypeTypeProp::tvBlob: return QStringLiteral("Blob");
    case TypeTypeProp::tvTDateTime: return QStringLiteral("TDateTime");
    }
    return QString();
}

// Binds a scalar variable in the given direction; the default only goes into its tree.
template <class T>
void LierScalaire(TProprietes& AValeurs, TProprietes& ADefauts, const QString& APathProp, T& AVal,
                  const T& AValDef, TypeModeLiaison AMode)
{
    // The direction is seen from the tree: sEcrire stores the variable's value in it, sLire brings
    // the stored value out to the variable.
    if (AMode == TypeModeLiaison::mlInitWrapper) {
        AValeurs.Lier(APathProp, AVal, TypeSensLiaison::sEcrire);
        // Lier also serves to read into its variable, so the const default goes through a copy.
        T defaut = AValDef;
        ADefauts.Lier(APathProp, defaut, TypeSensLiaison::sEcrire);
    } else {
        AValeurs.Lier(APathProp, AVal, TypeSensLiaison::sLire);
    }
}

void CopierNiveau(const TProprietes& ASource, TProprietes& ACible)
{
    // Whatever the target held is lost, even entries the source lacks. The two must be different
    // trees, or the source would be emptied before it is read.
    ACible.Vider();
    for (int i = 0; i < ASource.NbProprietes(); ++i) {
        QString nom;
        TypeValeurProp valeur;
        ASource.GetPropNumero(i, nom, valeur);
        // A borrowed sub-tree is copied by the store: the two trees never share a level.
        ACible.Affecter(nom, valeur);
    }
}

void AssurerSousArbre(TProprietes& AArbre, const QString& AChemin)
{
    // A level already there keeps its contents.
    if (!AArbre.ProprieteExiste(AChemin))
        AArbre.Ajouter(AChemin, TypeValeurProp::DepuisProprietes(FairePossede<TProprietes>()));
}

} // namespace

TOptionsWrapper::TOptionsWrapper() = default;
TOptionsWrapper::~TOptionsWrapper() = default;

QString TOptionsWrapper::ClassName() const
{
    // On a polymorphic object typeid gives the class actually created, so a derived wrapper is
    // named after itself.
    const char* brut = typeid(*this).name();
    int statut = 0;
    char* lisible = abi::__cxa_demangle(brut, nullptr, nullptr, &statut);
    QString nom = QString::fromUtf8(statut == 0 && lisible ? lisible : brut);
    // The demangler allocates its result with malloc, and the QString has its own copy by now.
    // After a failure the pointer is null, which free accepts.
    std::free(lisible);
    // Keeps what follows the last "::": in "orv::TExemple" it is found at 3, and mid(5) gives
    // "TExemple".
    const int dernier = nom.lastIndexOf(QLatin1String("::"));
    return dernier >= 0 ? nom.mid(dernier + 2) : nom;
}

const TAutreInfo* TOptionsWrapper::AutreInfo(const QString& APathProp) const
{
    // Paths are lowered here and in Declarer, so their case does not matter. The pointer returned
    // goes into the container: it must not be kept across a Declarer or a Vider.
    const auto it = FAutresInfos.constFind(APathProp.toLower());
    return it == FAutresInfos.constEnd() ? nullptr : &it.value();
}

void TOptionsWrapper::Declarer(const QString& APathProp, const QString& ADescr, const TTypeInfo* AType,
                               const QStringList& ANoms)
{
    TAutreInfo info;
    info.Description = ADescr;
    // Without type information the name stays empty, and TypeOption falls back on the name of the
    // value's kind.
    if (AType)
        info.StrDuType = AType->Nom;
    info.ListeEnum = ANoms;
    FAutresInfos.insert(APathProp.toLower(), info);
}

// The scalar overloads follow one pattern: the value moves in the direction the mode gives, and
// the description is recorded on the filling pass only. Valider does not clear the descriptions,
// so they need no second declaration.
void TOptionsWrapper::Bind(const QString& APathProp, int32_t& AVal, const int32_t& AValDef,
                           const QString& ADescr, TypeModeLiaison AMode)
{
    LierScalaire(FValeurOptions, FValeursParDefaut, APathProp, AVal, AValDef, AMode);
    if (AMode == TypeModeLiaison::mlInitWrapper)
        Declarer(APathProp, ADescr);
}

void TOptionsWrapper::Bind(const QString& APathProp, uint32_t& AVal, const uint32_t& AValDef,
                           const QString& ADescr, TypeModeLiaison AMode)
{
    LierScalaire(FValeurOptions, FValeursParDefaut, APathProp, AVal, AValDef, AMode);
    if (AMode == TypeModeLiaison::mlInitWrapper)
        Declarer(APathProp, ADescr);
}

void TOptionsWrapper::Bind(const QString& APathProp, int64_t& AVal, const int64_t& AValDef,
                           const QString& ADescr, TypeModeLiaison AMode)
{
    LierScalaire(FValeurOptions, FValeursParDefaut, APathProp, AVal, AValDef, AMode);
    if (AMode == TypeModeLiaison::mlInitWrapper)
        Declarer(APathProp, ADescr);
}

void TOptionsWrapper::Bind(const QString& APathProp, long double& AVal, const long double& AValDef,
                           const QString& ADescr, TypeModeLiaison AMode)
{
    LierScalaire(FValeurOptions, FValeursParDefaut, APathProp, AVal, AValDef, AMode);
    if (AMode == TypeModeLiaison::mlInitWrapper)
        Declarer(APathProp, ADescr);
}

void TOptionsWrapper::Bind(const QString& APathProp, TDateTime& AVal, const TDateTime& AValDef,
                           const QString& ADescr, TypeModeLiaison AMode)
{
    LierScalaire(FValeurOptions, FValeursParDefaut, APathProp, AVal, AValDef, AMode);
    if (AMode == TypeModeLiaison::mlInitWrapper)
        Declarer(APathProp, ADescr);
}

void TOptionsWrapper::Bind(const QString& APathProp, QString& AVal, const QString& AValDef,
                           const QString& ADescr, TypeModeLiaison AMode)
{
    LierScalaire(FValeurOptions, FValeursParDefaut, APathProp, AVal, AValDef, AMode);
    if (AMode == TypeModeLiaison::mlInitWrapper)
        Declarer(APathProp, ADescr);
}

void TOptionsWrapper::Bind(const QString& APathProp, bool& AVal, const bool& AValDef,
                           const QString& ADescr, TypeModeLiaison AMode)
{
    LierScalaire(FValeurOptions, FValeursParDefaut, APathProp, AVal, AValDef, AMode);
    if (AMode == TypeModeLiaison::mlInitWrapper)
        Declarer(APathProp, ADescr);
}

void TOptionsWrapper::Bind(const QString& APathProp, TProprietes& AVal, const TProprietes& AValDef,
                           const QString& ADescr, TypeModeLiaison AMode)
{
    // The variable stays its owner's: the trees hold copies, never the variable itself.
    if (AMode == TypeModeLiaison::mlInitWrapper) {
        FValeurOptions.Ajouter(APathProp, TypeValeurProp::DepuisProprietes(AVal.CreerCopie()));
        FValeursParDefaut.Ajouter(APathProp, TypeValeurProp::DepuisProprietes(AValDef.CreerCopie()));
        Declarer(APathProp, ADescr);
    } else if (FValeurOptions.ProprieteExiste(APathProp)) {
        const TProprietes* lu = FValeurOptions.GetAvecException(APathProp).EnProprietes();
        // CopierNiveau empties its target first, so a tree must not be copied onto itself. When
        // the path is missing or holds no tree, the variable keeps its contents.
        if (lu && lu != &AVal)
            CopierNiveau(*lu, AVal);
    }
}

// The value travels as one byte. The names from the type information are kept beside it, so that
// an integer can be shown by name; without that information the list is empty and the number is
// shown.
void TOptionsWrapper::BindEnum(const QString& APathProp, uint8_t& AVal, const uint8_t& AValDef,
                               const QString& ADescr, const TTypeInfo* ATypeInfoEnum, TypeModeLiaison AMode)
{
    if (AMode == TypeModeLiaison::mlInitWrapper) {
        FValeurOptions.LierEnum(APathProp, AVal, TypeSensLiaison::sEcrire);
        uint8_t defaut = AValDef;
        FValeursParDefaut.LierEnum(APathProp, defaut, TypeSensLiaison::sEcrire);
        Declarer(APathProp, ADescr, ATypeInfoEnum, ATypeInfoEnum ? ATypeInfoEnum->NomsValeurs : QStringList());
    } else {
        FValeurOptions.LierEnum(APathProp, AVal, TypeSensLiaison::sLire);
    }
}

void TOptionsWrapper::BindSet(const QString& APathProp, void* AVal, const void* AValDef, const QString& ADescr,
                              int ATaille, const TTypeInfo* ATypeInfoSetof, TypeModeLiaison AMode)
{
    // The size is in bytes: 32 of them make 256 bits, one for each member from 0 to 255. The test
    // has to come before the memcpy below, which relies on ATaille.
    if (ATaille < 1 || ATaille > 32)
        throw ERangeError(QStringLiteral("Taille d'ensemble incorrecte (%1) pour \"%2\"").arg(ATaille).arg(APathProp));
    if (AMode == TypeModeLiaison::mlInitWrapper) {
        FValeurOptions.LierSet(APathProp, AVal, ATaille, TypeSensLiaison::sEcrire);
        TypeByteSet defaut;
        std::memcpy(defaut.Octets.data(), AValDef, size_t(ATaille));
        FValeursParDefaut.LierSet(APathProp, defaut.Octets.data(), ATaille, TypeSensLiaison::sEcrire);
        // The member names belong to the element type, while the type shown for the option is that
        // of the set itself.
        const TTypeInfo* element = ATypeInfoSetof ? ATypeInfoSetof->CompType : nullptr;
        Declarer(APathProp, ADescr, ATypeInfoSetof, element ? element->NomsValeurs : QStringList());
    } else {
        FValeurOptions.LierSet(APathProp, AVal, ATaille, TypeSensLiaison::sLire);
    }
}

void TOptionsWrapper::BindSet(const QString& APathProp, void* AVal, const void* AValDef, const QString& ADescr,
                              int ATaille, TypeModeLiaison AMode)
{
    // With no type information there are no member names, and TexteValeurOption shows the set in
    // its encoded form.
    BindSet(APathProp, AVal, AValDef, ADescr, ATaille, nullptr, AMode);
}

void TOptionsWrapper::AddSubTree(const QString& ANomClef)
{
    // The level goes into both trees because EstValeurParDefaut looks up the same path in the
    // defaults. It gets no AutreInfo, which is how LireElements tells it from a bound tree.
    AssurerSousArbre(FValeurOptions, ANomClef);
    AssurerSousArbre(FValeursParDefaut, ANomClef);
}

void TOptionsWrapper::Vider()
{
    FValeurOptions.Vider();
    FValeursParDefaut.Vider();
    FAutresInfos.clear();
}

void TOptionsWrapper::Initialiser()
{
    // Adding an existing path fails: bindings are always declared on emptied trees.
    Vider();
    BindOptions(TypeModeLiaison::mlInitWrapper);
}

void TOptionsWrapper::Valider()
{
    // Only reads the trees, so it can be run again after further edits.
    BindOptions(TypeModeLiaison::mlValidWrapper);
}

QString TOptionsWrapper::FichierSauvegarde() const
{
    // Worked out at each call: a change of options directory moves the file for the reads, saves
    // and deletions that follow.
    return QDir(RepertoireOptions()).filePath(FNomOptions + QStringLiteral(".xml"));
}

TStatut TOptionsWrapper::ToFile() const
{
    const QString chemin = FichierSauvegarde();
    QString erreur;
    try {
        QDomDocument document;
        QDomElement racine = document.createElement(QString::fromUtf8(MessagesOptions::ElementRacine));
        document.appendChild(racine);
        // The tree is written, not the variables: a variable changed since the last Initialiser is
        // saved with its former value.
        TSauvegardeurXML::EcrireXML(&FValeurOptions, racine);
        const TStatut statut = EnregistrerDocumentXML(document, chemin);
        if (statut)
            return statut;
        // A refused save and a caught exception meet below, where both are logged and returned as
        // one failed status.
        erreur = statut.Message();
    } catch (const Exception& e) {
        erreur = e.Message();
    } catch (const std::exception& e) {
        erreur = QString::fromLocal8Bit(e.what());
    }
    const QString message = Texte(MessagesOptions::EcritureImpossible, chemin, erreur);
    qCWarning(LogOptions).noquote() << message;
    return TStatut::Echec(message);
}

namespace {

// True when the element, its attributes or anything inside it holds U+FFFD: the mark left where
// the file had bytes that are not UTF-8.
bool ContientOctetsInvalides(const QDomElement& AElement)
{
    // A file may also hold U+FFFD as a proper character, which is why LireElements looks for it
    // only when the loading reported invalid lines.
    constexpr QChar KRemplacement(0xFFFD);
    const QDomNamedNodeMap attributs = AElement.attributes();
    for (int i = 0; i < attributs.count(); ++i)
        if (attributs.item(i).nodeValue().contains(KRemplacement))
            return true;
    for (QDomNode n = AElement.firstChild(); !n.isNull(); n = n.nextSibling()) {
        // An element node has no value of its own: its text lies in its children, hence the
        // recursion.
        if (n.isElement() ? ContientOctetsInvalides(n.toElement())
                          : (n.isCharacterData() && n.nodeValue().contains(KRemplacement)))
            return true;
    }
    return false;
}

} // namespace

void TOptionsWrapper::LireElements(const QDomElement& AElement, const QString& APrefixe, int AProfondeur,
                                   bool AOctetsInvalides, QStringList& AAnomalies)
{
    // Comments and white space between the entries are passed over. A refused entry adds a line to
    // AAnomalies and the loop goes on with the next one.
    for (QDomNode n = AElement.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (!n.isElement())
            continue;
        const QDomElement e = n.toElement();
        const QString nom = e.attribute(QStringLiteral("nom"));
        // Inside the level "Affichage", an entry named "Taille" has the path "Affichage.Taille";
        // at the root the prefix is empty and the name is the path.
        const QString chemin = APrefixe.isEmpty() ? nom : APrefixe + QLatin1Char('.') + nom;
        // Refused as a whole: an entry without a name, one that goes deeper than any tree may,
        // one that holds bytes the file could not give as text.
        if (!e.hasAttribute(QStringLiteral("nom"))) {
            AAnomalies.append(Texte(MessagesOptions::EntreeIgnoree, APrefixe + QStringLiteral(".?"),
                                    QString::fromUtf8(MessagesOptions::SansNom)));
            continue;
        }
        // Counted with the levels of the name itself and tested before going down, so that a
        // nested file cannot drive the recursion past the limit. An entry exactly at
        // ProfondeurMaxArbres is still accepted.
        const int profondeur = AProfondeur + NiveauxDuNom(nom);
        if (profondeur > ProfondeurMaxArbres) {
            // The path is cut to 80 characters, as one this deep could be very long.
            AAnomalies.append(Texte(MessagesOptions::EntreeIgnoree, chemin.left(80),
                                    QString::asprintf(MessagesOptions::TropProfonde, ProfondeurMaxArbres)));
            continue;
        }
        try {
            // A level of options is matched entry by entry; a bound tree is one value.
            if (e.tagName() == TSauvegardeurXML::NomElement(TypeTypeProp::tvProprietes) && !AutreInfo(chemin)) {
                // Bind records an AutreInfo for a bound tree, AddSubTree none for a level. A level
                // the program does not know is entered as well, and its entries are then refused
                // one by one as unknown options.
                LireElements(e, chemin, profondeur, AOctetsInvalides, AAnomalies);
                continue;
            }
            // Tested after the descent into levels: one bad entry in a level costs that entry,
            // whereas a bound tree holding one is refused whole.
            if (AOctetsInvalides && ContientOctetsInvalides(e)) {
                AAnomalies.append(Texte(MessagesOptions::EntreeIgnoree, chemin,
                                        QString::asprintf(MessagesOptions::OctetsInvalides, e.lineNumber())));
                continue;
            }
            // The entry is read alone, so that a bad one costs only itself.
            QDomDocument document;
            QDomElement conteneur = document.createElement(QStringLiteral("Entree"));
            document.appendChild(conteneur);
            // A deep copy is imported, as a node belongs to its document; the loaded document
            // stays intact for the walk to continue.
            conteneur.appendChild(document.importNode(e, true));
            TProprietes lu;
            TSauvegardeurXML::LireXML(lu, conteneur);
            // The entry was read without its parents, so it is looked up by its bare name there
            // and by its full path among the options.
            if (!lu.ProprieteExiste(nom) || !FValeurOptions.ProprieteExiste(chemin)) {
                AAnomalies.append(Texte(MessagesOptions::EntreeIgnoree, chemin,
                                        QString::fromUtf8(MessagesOptions::OptionInconnue)));
                continue;
            }
            const TypeValeurProp valeur = lu.GetAvecException(nom);
            const TypeValeurProp attendu = FValeurOptions.GetAvecException(chemin);
            // The kind set by the binding wins: a file cannot turn an integer option into a
            // string. The message gives the expected kind first, then the one found.
            if (valeur.TypeProp != attendu.TypeProp) {
                AAnomalies.append(Texte(MessagesOptions::EntreeIgnoree, chemin,
                                        QString::asprintf(MessagesOptions::TypeIncorrect, int(attendu.TypeProp),
                                                          int(valeur.TypeProp))));
                continue;
            }
            // When a path occurs twice in the file, the later valid entry replaces the earlier
            // one.
            FValeurOptions.Affecter(chemin, valeur);
        } catch (const Exception& ex) {
            AAnomalies.append(Texte(MessagesOptions::EntreeIgnoree, chemin, ex.Message()));
        }
    }
}

bool TOptionsWrapper::FromFile(QStringList* AAnomalies)
{
    const QString chemin = FichierSauvegarde();
    // With no file, or after a refusal below, the result is false and AAnomalies is left
    // untouched.
    if (!QFileInfo(chemin).isFile())
        return false;
    if (!ExecutionSansSurveillance()) {
        const QString texte = QString::fromUtf8(MessagesOptions::QuestionLectureDebut) + ClassName()
                              + QString::fromUtf8(MessagesOptions::QuestionLectureFin);
        if (!Question()(texte))
            return false;
    }

    QStringList anomalies;
    QDomDocument document;
    QString erreur;
    bool lu = false;
    // Bytes that are not UTF-8 cost only the entries that hold them.
    QList<int> lignesInvalides;
    const TStatut charge = ChargerDocumentXML(chemin, document, &lignesInvalides);
    erreur = charge.Message();
    if (charge) {
        if (!lignesInvalides.isEmpty()) {
            QStringList lignes;
            for (int l : lignesInvalides)
                lignes.append(QString::number(l));
            anomalies.append(Texte(MessagesOptions::FichierOctetsInvalides, chemin, lignes.join(QStringLiteral(", "))));
        }
        // The trees first hold every option with its current value and kind: the file's
        // entries are checked against them, and options it does not mention keep their values.
        Initialiser();
        LireElements(document.documentElement(), QString(), 0, !lignesInvalides.isEmpty(), anomalies);
        // Last step of the load: the variables change only once the whole file has been gone
        // through.
        Valider();
        // Means that the file was loaded, not that it was faultless: ignored entries show only in
        // the anomalies.
        lu = true;
    } else {
        anomalies.append(Texte(MessagesOptions::FichierIllisible, chemin, erreur));
    }
    for (const QString& a : anomalies)
        qCWarning(LogOptions).noquote() << a;
    // The caller's list is replaced, not added to; a null pointer means that the log is enough.
    if (AAnomalies)
        *AAnomalies = anomalies;
    return lu;
}

bool TOptionsWrapper::DeleteFile() const
{
    const QString chemin = FichierSauvegarde();
    const QFileInfo info(chemin);
    // Links come first because exists() and isDir() follow them: a link whose target is gone would
    // pass for an absent file, and one to a directory for the directory. Only the link is removed.
    if (info.isSymLink())
        return QFile::remove(chemin);
    // Nothing to delete counts as success.
    if (!info.exists())
        return true;
    // rmdir removes an empty directory only; with contents it fails and the result is false.
    if (info.isDir())
        return QDir().rmdir(chemin);
    return QFile::remove(chemin);
}

void TOptionsWrapper::ChargerDepuisFichier(TClasseOptionsWrapper AClasse)
{
    // The wrapper is made for this one read and destroyed on leaving; what was read outlasts it
    // only through the variables it binds.
    Possede<TOptionsWrapper> wrapper = AClasse();
    // Start-up goes on with the values set before whatever happens to the file.
    try {
        wrapper->FromFile();
    } catch (const Exception& e) {
        qCWarning(LogOptions).noquote() << wrapper->FichierSauvegarde() << e.Message();
    } catch (const std::exception& e) {
        qCWarning(LogOptions).noquote() << wrapper->FichierSauvegarde() << e.what();
    }
}

int TOptionsWrapper::NbOptions() const
{
    int n = 0;
    for (auto e = FValeurOptions.GetEnumerator(); e.MoveNext();)
        ++n;
    return n;
}

TypeCoupleEnumere TOptionsWrapper::OptionNumero(int ANumero) const
{
    // Numbers are positions in the enumeration, from 0: with three options, 0 to 2 are found,
    // while -1 and 3 throw. The walk starts again at each call, and a number is good only as long
    // as the tree's entries stay the same.
    if (ANumero >= 0) {
        int n = 0;
        for (auto e = FValeurOptions.GetEnumerator(); e.MoveNext(); ++n)
            if (n == ANumero)
                return e.Current();
    }
    throw EExceptionProprieteInexistante(QString::asprintf(MessagesOptions::NumeroHorsLimites, ANumero));
}

QString TOptionsWrapper::CheminOption(int ANumero) const
{
    return OptionNumero(ANumero).PathProp;
}

QString TOptionsWrapper::DescriptionOption(int ANumero) const
{
    const TAutreInfo* info = AutreInfo(CheminOption(ANumero));
    // An option without recorded information gets an empty description, but a number out of range
    // throws in CheminOption.
    return info ? info->Description : QString();
}

bool TOptionsWrapper::EstValeurParDefaut(int ANumero) const
{
    const TypeCoupleEnumere option = OptionNumero(ANumero);
    // Relies on the path being in both trees, as the bindings and AddSubTree put it there.
    return ValeursEgales(option.ValeurProp, FValeursParDefaut.GetAvecException(option.PathProp));
}

QString TOptionsWrapper::TypeOption(int ANumero) const
{
    const TypeCoupleEnumere option = OptionNumero(ANumero);
    const TAutreInfo* info = AutreInfo(option.PathProp);
    if (info && !info->StrDuType.isEmpty())
        return info->StrDuType;
    return NomGenre(option.ValeurProp.TypeProp);
}

QString TOptionsWrapper::TexteValeurOption(int ANumero) const
{
    const TypeCoupleEnumere option = OptionNumero(ANumero);
    const TypeValeurProp& v = option.ValeurProp;
    const TAutreInfo* info = AutreInfo(option.PathProp);
    const QStringList noms = info ? info->ListeEnum : QStringList();
    switch (v.TypeProp) {
    case TypeTypeProp::tvInteger:
        // With the names "Petit" and "Grand", 1 gives "Grand", while 2 and -1 are shown as
        // numbers. An ordinary integer has no names and is shown as a number too.
        if (v.VInteger >= 0 && v.VInteger < noms.size())
            return noms.at(v.VInteger);
        return QString::number(v.VInteger);
    case TypeTypeProp::tvCardinal: return QString::number(v.VCardinal);
    case TypeTypeProp::tvInt64: return QString::number(v.VInt64);
    // The French settings are asked for explicitly, so the text does not depend on the system's
    // locale.
    case TypeTypeProp::tvExtended: return FloatToStr(v.VExtended, FormatSettingsFrancais());
    case TypeTypeProp::tvString: return v.EnChaine();
    case TypeTypeProp::tvBoolean: return v.VBoolean ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case TypeTypeProp::tvProprietes: return QStringLiteral("...");
    case TypeTypeProp::tvSet: {
        if (noms.isEmpty()) {
            QString texte;
            TEncodageSetOf::EncoderSetOfEnCHaine(texte, v.VSet);
            return texte;
        }
        QStringList membres;
        // Members beyond the names are shown by number: bits 0 and 2 with the names "A" and "B"
        // give "[A, 2]", and an empty set gives "[]".
        for (int i = 0; i < 256; ++i)
            if (v.VSet.Contient(i))
                membres.append(i < noms.size() ? noms.at(i) : QString::number(i));
        return QLatin1Char('[') + membres.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
    case TypeTypeProp::tvBlob: return QStringLiteral("Blob");
    case TypeTypeProp::tvTDateTime: return DateToStr(TDateTime(v.VTDateTime), FormatSettingsFrancais());
    }
    return QString();
}

bool TOptionsWrapper::EditerOptionNumero(int ANumero, QObject* AParent)
{
    const TypeCoupleEnumere option = OptionNumero(ANumero);
    if (option.ValeurProp.TypeProp == TypeTypeProp::tvBoolean) {
        // A boolean has one other value, so it is flipped without asking the editing service, and
        // works even when none is set.
        FValeurOptions.Affecter(option.PathProp, TypeValeurProp::DepuisBoolean(!option.ValeurProp.VBoolean));
        return true;
    }
    if (!FOptionSaisiesDiverses)
        return false;
    const TAutreInfo* info = AutreInfo(option.PathProp);
    const QString titre = Texte(MessagesOptions::TitreModification, option.PathProp, TypeOption(ANumero));
    // The service edits a copy: the option itself changes only after confirmation and the check of
    // the kind.
    TypeValeurProp valeur = option.ValeurProp;
    if (!FOptionSaisiesDiverses->SaisirUneValeurPropriete(valeur, titre, info ? info->ListeEnum : QStringList(),
                                                           AParent))
        return false;
    // A value of another kind would make the next Valider fail: refused here, where it comes in.
    valeur.VerifierTypeProp(option.ValeurProp.TypeProp);
    FValeurOptions.Affecter(option.PathProp, valeur);
    return true;
}

bool TOptionsWrapper::AffecterValeurParDefautAOptionNumero(int ANumero)
{
    const QString chemin = CheminOption(ANumero);
    // Changes the tree alone; the bound variable follows at the next Valider. The result is true
    // in all cases, a bad number being reported by an exception.
    FValeurOptions.Affecter(chemin, FValeursParDefaut.GetAvecException(chemin));
    return true;
}

void DefinirRepertoireOptions(const QString& ARepertoire)
{
    RepertoireDefini() = ARepertoire;
}

QString RepertoireOptions()
{
    // The directory set by the program comes first, then the executable's, which Qt can give only
    // once the application object exists, and last the current one. Without a set directory, the
    // answer can therefore change during start-up.
    if (!RepertoireDefini().isEmpty())
        return RepertoireDefini();
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

TProcQuestionFichierOptions DefinirQuestionFichierOptions(TProcQuestionFichierOptions AProc)
{
    TProcQuestionFichierOptions precedente = Question();
    // A null procedure puts the standard box back, so that FromFile can call Question() without
    // testing it. The former one is returned for a caller that wants to restore it.
    Question() = AProc ? std::move(AProc) : TProcQuestionFichierOptions(QuestionParDefaut);
    return precedente;
}

bool ExecutionSansSurveillance()
{
    // A forced value goes before the tests below, in both directions.
    if (SansSurveillanceForcee())
        return *SansSurveillanceForcee();
    const QCoreApplication* application = QCoreApplication::instance();
    // A message box needs a QApplication: a console program, or one with only a QGuiApplication,
    // cannot show the question.
    if (!application || !application->inherits("QApplication"))
        return true;
    // Widgets may be used only in the application's thread, so a read from another thread goes on
    // without asking.
    if (QThread::currentThread() != application->thread())
        return true;
    // These two platforms show no window, and a modal box would wait for an answer that cannot
    // come.
    const QString plateforme = QGuiApplication::platformName();
    return plateforme == QLatin1String("offscreen") || plateforme == QLatin1String("minimal");
}

// An empty optional gives the decision back to the tests of ExecutionSansSurveillance.
void DefinirExecutionSansSurveillance(std::optional<bool> AForcee)
{
    SansSurveillanceForcee() = AForcee;
}

} // namespace orv
