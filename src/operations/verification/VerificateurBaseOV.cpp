/*
 * Attaches table verifiers to a base by walking the shared list of declarations and finding the
 * base's table for each row. The list is read in two passes split by TableDerivee: the CP class
 * takes the message rows, and the OV class runs that pass first, then takes the remaining rows. A
 * row whose table isn't found is skipped. Once the verifiers exist, the OV class adds further
 * rules to those of sent letters and SMS.
 */
#include "operations/verification/VerificateurBaseOV.h"

#include "data/basexi/BaseXi.h"
#include "data/verification/Messages.h"
#include "data/xi/XiClientServeur.h"
#include "domain/messages/LettreEnvoyee.h"
#include "domain/messages/LettreType.h"
#include "domain/messages/SMSEnvoye.h"
#include "operations/verification/VerificateursTablesOV.h"
#include "operations/verification/VerificationsArticlesOV.h"
#include "platform/rtl/Possede.h"

namespace orv {

namespace {

// The base's table of class "TXi" + the name (or its program variant, "…OV").
TXiClientServeur_* TableNommee(TBaseXi* ABase, const QString& ANom)
{
    const QString nom = QStringLiteral("TXi") + ANom;
    TXiClientServeur_* variante = nullptr;
    // An exact class name wins wherever it stands in the base, so a variant is only remembered
    // while the search goes on. For "Cours", TXiCours is returned at once, and TXiCoursOV only if
    // the loop ends without an exact match.
    for (int32_t i = 0; i < ABase->NombreTables(); ++i) {
        TXiClientServeur_* t = ABase->Table(i);
        const QString classe = t->ClassType().Nom();
        if (classe == nom)
            return t;
        if (classe == nom + QStringLiteral("OV"))
            variante = t;
    }
    return variante;
}

TXiClientServeur_* TableMessages(TBaseXi* ABase, const char* ANom)
{
    const QString nom = QString::fromUtf8(ANom);
    if (nom == QLatin1String("LettreEnvoyee"))
        return ABase->TableDeriveeDe(MetaClasseDe<TXiLettreEnvoyee>());
    if (nom == QLatin1String("LettreType"))
        return ABase->TableDeriveeDe(MetaClasseDe<TXiLettreType>());
    // Any name other than the two above lands here, so a further derived table needs its own test
    // before this line.
    return ABase->TableDeriveeDe(MetaClasseDe<TXiSMSEnvoye>());
}

} // namespace

void TVerificateurBaseCP::DeclarerVerificateursTables()
{
    for (const TypeVerificateurDeclare& d : VerificateursTablesDeclares()) {
        if (!d.TableDerivee)
            continue;
        if (TXiClientServeur_* t = TableMessages(BaseXi(), d.Table))
            AjouterVerificateurTable(CreerVerificateurTableOV(BaseXi(), t, d));
    }
}

void TVerificateurBaseCP::ApresDeclarationVerificateurs()
{
    TVerificateurBase::ApresDeclarationVerificateurs();
}

void TVerificateurBaseOV::DeclarerVerificateursTables()
{
    TVerificateurBaseCP::DeclarerVerificateursTables();
    for (const TypeVerificateurDeclare& d : VerificateursTablesDeclares()) {
        // The inherited call has already dealt with the derived rows.
        if (d.TableDerivee)
            continue;
        if (TXiClientServeur_* t = TableNommee(BaseXi(), QString::fromUtf8(d.Table)))
            AjouterVerificateurTable(CreerVerificateurTableOV(BaseXi(), t, d));
    }
}

void TVerificateurBaseOV::ApresDeclarationVerificateurs()
{
    TVerificateurBaseCP::ApresDeclarationVerificateurs();
    using I = TVerificateurIndividuDeMessage;
    const struct
    {
        const char* Table;
        I::TypeTable Genre;
    } messages[] = {{"LettreEnvoyee", I::TypeTable::Lettre}, {"SMSEnvoye", I::TypeTable::SMS}};
    for (const auto& m : messages) {
        TXiClientServeur_* t = TableMessages(BaseXi(), m.Table);
        if (!t)
            continue;
        // Relies on DeclarerVerificateursTables having run: it finds these two tables through the
        // same TableMessages lookup, so a table that is present has been given its verifier by
        // then.
        TVerificateurTable* v = GetVerificateurTable(t);
        v->AjouterVerificationArticle(FairePossede<I>(m.Genre, I::TypeChamp::Destinataire));
        v->AjouterVerificationArticle(FairePossede<I>(m.Genre, I::TypeChamp::Cible));
    }
}

void TVerificateurBaseOV::VerifierPublicationOnglet(TBaseXi* ABaseXi, IPtr<IErreur>& AErreur)
{
    TXiClientServeur_* table = TableNommee(ABaseXi, QStringLiteral("PublicationSurInternet"));
    if (!table)
        return;
    std::vector<Possede<TVerificationUnitaire>> verifications;
    verifications.push_back(FairePossede<TVerificateurPublicationOnglet>());
    // Works through TVerificateurTable rather than TVerificateurTableOV, so the declared row and
    // its IdentPere corrector play no part; the publication rule is the only one handed over.
    const IPtr<IErreur> r = TVerificateurTable::CorrigerUnitaire<TVerificateurTable>(ABaseXi, table, std::move(verifications));
    AjouterSousErreur(r.get(), AErreur, verification::MsgResumeCorrections());
}

} // namespace orv
