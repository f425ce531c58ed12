/*
 * Carries the directory settings between the LDAP source view and the property sets of an import
 * format. Each option method also calls its base counterpart: reading lets the base go first and
 * then tests the source type, while writing puts the directory's keys first and hands over to the
 * base last. Connection settings and per-kind settings travel separately, the latter under keys
 * built from the kind's name. Reading a kind can also reset the columns of the connected source,
 * when there is one.
 */
#include "exchange/ldap/ViewImportSimulationLDAP.h"

#include "core/outils/CryptageBuffer.h"
#include "core/proprietes/Proprietes.h"
#include "exchange/ldap/SourceImportLDAP.h"
#include "exchange/ldap/ViewSourceImportLDAP.h"

namespace orv {

namespace {

// Sets the buffer written, the size accepted at reading and the length limit below, (28 - 4) / 2 =
// 12. With another value, blocks already saved would fail the size test and their passwords would
// read as empty.
constexpr uint32_t KTailleBlocMotDePasse = 28;
// The block's first four bytes are its random prefix; each character takes two bytes.
constexpr int32_t KLongueurMaxMotDePasse = (KTailleBlocMotDePasse - 4) / 2;

QString CleRequetes() { return QStringLiteral("REQUETES"); }
QString CleObjet(const QString& ATable, int32_t ARang)
{
    // For "Professeurs" and rank 0 this gives "REQUETES.OBJET_Professeurs_0".
    return CleRequetes() + QStringLiteral(".OBJET_%1_%2").arg(ATable).arg(ARang);
}
QString CleFiltre(const QString& ATable) { return CleRequetes() + QStringLiteral(".FILTRE_") + ATable; }

} // namespace

TViewImportSimulationLDAP::TViewImportSimulationLDAP() : TViewImportSimulation(TypeSourceImport::tsiLDAP)
{
    // ViewSourceLDAP casts without a check, so the source view has to be of this type from
    // construction on.
    SetViewSource(FairePossede<TViewSourceImportLDAP>());
}

TViewImportSimulationLDAP::~TViewImportSimulationLDAP() = default;

TViewSourceImportLDAP& TViewImportSimulationLDAP::ViewSourceLDAP() const
{
    return static_cast<TViewSourceImportLDAP&>(*FViewSource);
}

bool TViewImportSimulationLDAP::MotDePasseMemorisable(const QString& AMotDePasse)
{
    // size() counts UTF-16 units, so a character outside the basic plane uses two of the twelve.
    return AMotDePasse.size() <= KLongueurMaxMotDePasse;
}

void TViewImportSimulationLDAP::LireOptions(const TProprietes& AProprietes)
{
    TViewImportSimulation::LireOptions(AProprietes);
    // Tested after the base has read, and before the cast in ViewSourceLDAP; for another type the
    // directory fields are left alone.
    if (FTypeSource != TypeSourceImport::tsiLDAP)
        return;
    TViewSourceImportLDAP& vue = ViewSourceLDAP();
    vue.URLServeur = AProprietes.Get(QStringLiteral("URL"), QString());
    vue.Racine = AProprietes.Get(QStringLiteral("RACINE"), QString());
    vue.Login = AProprietes.Get(QStringLiteral("LOGIN"), QString());
    vue.CnxAnonyme = AProprietes.Get(QStringLiteral("ANONYME"), true);
    vue.MemoPwd = AProprietes.Get(QStringLiteral("MEMORISERMDP"), false);
    // Cleared first, so that a password held before the reading does not remain when none is
    // remembered or the block is refused.
    vue.Pwd.clear();
    if (vue.MemoPwd && AProprietes.ProprieteExiste(QStringLiteral("PWD"))) {
        const QByteArray bloc = AProprietes.GetBlob(QStringLiteral("PWD"));
        // A block of another size is ignored and the password stays empty, since the call is told
        // to read exactly 28 bytes.
        if (bloc.size() == static_cast<qsizetype>(KTailleBlocMotDePasse))
            DecrypterChaine(bloc.constData(), KTailleBlocMotDePasse, vue.Pwd);
    }
}

void TViewImportSimulationLDAP::EcrireOptions(TProprietes& AProprietes) const
{
    if (FTypeSource == TypeSourceImport::tsiLDAP) {
        const TViewSourceImportLDAP& vue = ViewSourceLDAP();
        AProprietes.Affecter(QStringLiteral("URL"), TypeValeurProp::DepuisChaine(vue.URLServeur));
        AProprietes.Affecter(QStringLiteral("RACINE"), TypeValeurProp::DepuisChaine(vue.Racine));
        AProprietes.Affecter(QStringLiteral("LOGIN"), TypeValeurProp::DepuisChaine(vue.Login));
        AProprietes.Affecter(QStringLiteral("ANONYME"), TypeValeurProp::DepuisBoolean(vue.CnxAnonyme));
        AProprietes.Affecter(QStringLiteral("MEMORISERMDP"), TypeValeurProp::DepuisBoolean(vue.MemoPwd));
        // Removed before the test, so an old block disappears when the new password is empty, too
        // long or not to be remembered.
        AProprietes.Supprimer(QStringLiteral("PWD"), false);
        if (vue.MemoPwd && !vue.Pwd.isEmpty() && MotDePasseMemorisable(vue.Pwd)) {
            QByteArray bloc(static_cast<qsizetype>(KTailleBlocMotDePasse), '\0');
            CrypterChaine(vue.Pwd, bloc.data(), KTailleBlocMotDePasse);
            AProprietes.AffecterBlob(QStringLiteral("PWD"), bloc.constData(), static_cast<int32_t>(bloc.size()));
        }
    }
    TViewImportSimulation::EcrireOptions(AProprietes);
}

void TViewImportSimulationLDAP::LireOptionsTable(const TProprietes& AProprietes, const QString& ANomRefTable)
{
    TViewImportSimulation::LireOptionsTable(AProprietes, ANomRefTable);
    if (FTypeSource != TypeSourceImport::tsiLDAP)
        return;
    TViewSourceImportLDAP& vue = ViewSourceLDAP();
    vue.ClasseObjet.clear();
    // Stops at the first missing rank: with ranks 0, 1 and 3 saved, only 0 and 1 are read.
    for (int32_t n = 0; AProprietes.ProprieteExiste(CleObjet(ANomRefTable, n)); ++n)
        vue.ClasseObjet.append(AProprietes.Get(CleObjet(ANomRefTable, n), QString()));
    vue.Filtre = AProprietes.Get(CleFiltre(ANomRefTable), QString());

    TSourceImportLDAP* source = vue.SourceLDAP();
    const TProprietes* correspondance = AProprietes.Get(ANomRefTable, static_cast<TProprietes*>(nullptr));
    // The classes and the filter are already read here; only the choice of columns needs a
    // connected source and a saved section.
    if (!source || !correspondance)
        return;
    // The columns become those the saved correspondence names, in the order of the classes'
    // attributes.
    QStringList champs;
    for (const TypeChampSelection& c : source->TousLesChampsSource())
        if (correspondance->ProprieteExiste(c.Champs) && !champs.contains(c.Champs, Qt::CaseInsensitive))
            champs.append(c.Champs);
    // No attribute matched: the source's first one is taken, and the list is empty only if the
    // source offers none.
    if (champs.isEmpty() && !source->TousLesChampsSource().empty())
        champs.append(source->TousLesChampsSource().front().Champs);
    source->SetListeChamps(champs);
}

void TViewImportSimulationLDAP::EcrireOptionsTable(TProprietes& AProprietes, const QString& ANomRefTable) const
{
    if (FTypeSource == TypeSourceImport::tsiLDAP) {
        // With three classes saved and one chosen now, the loop starts at rank 1, removes 1 and 2
        // and stops at 3.
        const TViewSourceImportLDAP& vue = ViewSourceLDAP();
        // Classes of an earlier, longer choice go, so that reading stops at the last one.
        for (int32_t n = static_cast<int32_t>(vue.ClasseObjet.size()); AProprietes.ProprieteExiste(CleObjet(ANomRefTable, n)); ++n)
            AProprietes.Supprimer(CleObjet(ANomRefTable, n), false);
        for (int32_t n = 0; n < vue.ClasseObjet.size(); ++n)
            AProprietes.Affecter(CleObjet(ANomRefTable, n), TypeValeurProp::DepuisChaine(vue.ClasseObjet.at(n)));
        // Written even when empty, so that it replaces a filter saved earlier.
        AProprietes.Affecter(CleFiltre(ANomRefTable), TypeValeurProp::DepuisChaine(vue.Filtre));
    }
    TViewImportSimulation::EcrireOptionsTable(AProprietes, ANomRefTable);
}

} // namespace orv
