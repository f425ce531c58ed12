/*
 * Gives a timetable base its starting course types and weightings. The two managers work alike:
 * GererArticlesPreExistants finds or creates the one article whose number the table keeps in a
 * field, and GererArticlesExemples fills a table that held nothing. Both go through
 * TrouverOuCreer, which yields a number or a failure message; the failures gather in a list that
 * SignalerEchecsCreation raises at the end. The free functions at the bottom attach a manager to a
 * base.
 */
#include "storage/cours/GestionnairesArticlesInitiauxCours.h"

#include "runtime/traduction/Dictionnaire.h"
#include "data/acces/ServicesOV.h"
#include "data/base/OutilsErreurs.h"
#include "data/basexi/BaseXi.h"
#include "domain/matieres/Ponderation.h"
#include "domain/matieres/TypologieCours.h"
#include "platform/rtl/Format.h"
#include "storage/cours/Messages.h"

#include <exception>

namespace orv {

namespace {

// Raises the failed creations of one manager as one error.
void SignalerEchecsCreation(const QStringList& AEchecs)
{
    if (AEchecs.isEmpty())
        return;
    throw EExceptionNet(Format(stockagecours::MsgArticlesInitiauxNonCrees, {AEchecs.join(QStringLiteral(" ; "))}));
}

// A creation that failed joins the others, told together.
void NoterEchec(QStringList& AEchecs, const TStatutOu<uint32_t>& ACreation)
{
    if (!ACreation)
        AEchecs.append(ACreation.Message());
}

// To be called inside a catch block only: it reads the exception in flight through
// std::current_exception, which is null elsewhere.
QString MessageEchec(const QString& AArticle)
{
    return Format(stockagecours::MsgCreationArticleInitial,
                  {AArticle, base::MessageDeException(std::current_exception())});
}

} // namespace

// --- course types -------------------------------------------------------------------------------

TXiTypologieCours* TGestionnaireArticlesInitiauxTypologieCoursOV::Table() const
{
    return static_cast<TXiTypologieCours*>(BaseXi()->DonnerTableDeClasse(MetaClasseDe<TXiTypologieCours>()));
}

std::vector<QString> TGestionnaireArticlesInitiauxTypologieCoursOV::NomsExemples()
{
    // The language file may not hold the keys: the French texts stand in for them.
    const std::pair<const char16_t*, const char*> exemples[] = {
        {u"SupAffTypologieCoursParDefaut", "Cours"},
        {u"SupTypologieCoursTD", "TD"},
        {u"SupTypologieCoursTP", "TP"},
        {u"SupTypologieCoursOption", "Option"},
    };
    std::vector<QString> noms;
    for (const auto& [cle, defaut] : exemples) {
        // An empty translation counts as missing; without the fallback a type would be created
        // with an empty name.
        const QString texte = Txt_(QStringView(cle));
        noms.push_back(texte.isEmpty() ? QString::fromUtf8(defaut) : texte);
    }
    return noms;
}

TStatutOu<uint32_t> TGestionnaireArticlesInitiauxTypologieCoursOV::TrouverOuCreer(const QString& ANom,
                                                                                  bool AChercherSeulement)
{
    TXiTypologieCours* table = Table();
    // Without a table the number stays 0 and the next test returns it, so a missing table is not a
    // failure.
    uint32_t numero = table ? table->NumeroArticleDeNom(ANom) : 0;
    if (numero != 0 || AChercherSeulement || !table)
        return numero;
    try {
        // The service hands the new number back through numero.
        DonnerServiceTypologieCours(BaseXi()->ListeProxies())->Creer(ANom, numero);
    } catch (...) {
        // Whatever was thrown becomes a failure value, so the caller's loop goes on to the next
        // article.
        return TStatutOu<uint32_t>::Echec(MessageEchec(ANom));
    }
    return numero;
}

void TGestionnaireArticlesInitiauxTypologieCoursOV::GererArticlesPreExistants(bool AChercherSeulement)
{
    QStringList echecs;
    const TStatutOu<uint32_t> trouve = TrouverOuCreer(stockagecours::NomTypologieAucun, AChercherSeulement);
    NoterEchec(echecs, trouve);
    // A failed creation counts as 0 here, the same value as a search that found nothing.
    const uint32_t aucun = trouve.ValeurOu(0);
    if (TXiTypologieCours* table = Table()) {
        if (aucun != 0)
            table->AjouterPreExistants(aucun);
        // Written even when it is 0, so the table does not keep an outdated number.
        table->FNumeroTypologieAucun = aucun;
    }
    // Raised last: the exception leaves the method, and the table's fields must be set by then.
    SignalerEchecsCreation(echecs);
}

void TGestionnaireArticlesInitiauxTypologieCoursOV::GererArticlesExemples(uint32_t ANombreArticlesInitiaux)
{
    // The examples are for an empty table only; otherwise types the user had deleted or renamed
    // would come back.
    if (ANombreArticlesInitiaux != 0)
        return;
    QStringList echecs;
    for (const QString& nom : NomsExemples())
        NoterEchec(echecs, TrouverOuCreer(nom, false));
    SignalerEchecsCreation(echecs);
}

// --- weightings ---------------------------------------------------------------------------------

TXiPonderation* TGestionnaireArticlesInitiauxPonderationOV::Table() const
{
    return static_cast<TXiPonderation*>(BaseXi()->DonnerTableDeClasse(MetaClasseDe<TXiPonderation>()));
}

std::vector<uint32_t> TGestionnaireArticlesInitiauxPonderationOV::ValeursExemples()
{
    // On the scale where 36000 is a coefficient of 1: 9000 is 0.25, 12000 a third, 54000 is 1.5
    // and 72000 is 2.
    return {0, 9000, 12000, 18000, 24000, 27000, 45000, 48000, 54000, 60000, 63000, 72000};
}

// Same path as for the course types, with the value as the key: an existing weighting is reused,
// so running it twice with the same value creates no duplicate.
TStatutOu<uint32_t> TGestionnaireArticlesInitiauxPonderationOV::TrouverOuCreer(uint32_t AValeur, bool AChercherSeulement)
{
    TXiPonderation* table = Table();
    uint32_t numero = table ? table->NumeroArticleDePONParValeur(AValeur) : 0;
    if (numero != 0 || AChercherSeulement || !table)
        return numero;
    try {
        DonnerServicePonderation(BaseXi()->ListeProxies())->Creer(AValeur, numero);
    } catch (...) {
        return TStatutOu<uint32_t>::Echec(MessageEchec(QString::number(AValeur)));
    }
    return numero;
}

void TGestionnaireArticlesInitiauxPonderationOV::GererArticlesPreExistants(bool AChercherSeulement)
{
    QStringList echecs;
    const TStatutOu<uint32_t> defaut = TrouverOuCreer(ValeurPonderationUnite, AChercherSeulement);
    NoterEchec(echecs, defaut);
    // The default is 0 when the search found nothing or the creation failed; the failure itself is
    // raised just after.
    if (TXiPonderation* table = Table())
        table->FNumeroArticleDefaut = defaut.ValeurOu(0);
    SignalerEchecsCreation(echecs);
}

void TGestionnaireArticlesInitiauxPonderationOV::GererArticlesExemples(uint32_t ANombreArticlesInitiaux)
{
    if (ANombreArticlesInitiaux != 0)
        return;
    QStringList echecs;
    for (uint32_t valeur : ValeursExemples())
        NoterEchec(echecs, TrouverOuCreer(valeur, false));
    SignalerEchecsCreation(echecs);
}

void EnregistrerGestionnaireArticlesInitiauxTypologieCours(TBaseXi* ABaseXi)
{
    // The manager is registered under the meta-class of the table it fills, and holds the base it
    // was given.
    ABaseXi->AjouterGestionnaireArticlesInitiaux(
        MetaClasseDe<TXiTypologieCours>(),
        IPtr<IGestionnaireArticlesInitiaux>(CreerPartage<TGestionnaireArticlesInitiauxTypologieCoursOV>(ABaseXi)));
}

void EnregistrerGestionnaireArticlesInitiauxPonderation(TBaseXi* ABaseXi)
{
    ABaseXi->AjouterGestionnaireArticlesInitiaux(
        MetaClasseDe<TXiPonderation>(),
        IPtr<IGestionnaireArticlesInitiaux>(CreerPartage<TGestionnaireArticlesInitiauxPonderationOV>(ABaseXi)));
}

} // namespace orv
