#include "selftest/referentiel/TestServiceOV_Calendrier.h"

#include "data/acces/ServiceRessource.h"
#include "data/acces/ServicesCursus.h"
#include "domain/enums/Enumerations.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/referentiel/ServiceCalendrier.h"
#include "selftest/referentiel/MessagesTestsReferentiel.h"
#include "timetable/base/BaseXiOV.h"
#include "values/temps/Domaine.h"

namespace orv {

namespace M = MessagesTestsReferentiel;

namespace {

TypeDomaine SemainesCalendrier(uint32_t ADebut, uint32_t AFin)
{
    TypeDomaine d;
    d.AjouterIntervalle(ADebut, AFin);
    return d;
}

} // namespace

void TTestServiceCalendrier::TesterCreer()
{
    const QString libelle = Mot(30);
    const uint32_t numero = CreationSimple(
        [&] {
            uint32_t n = 0;
            DonnerServiceCalendrier(BaseXiOV()->ListeProxies())->Creer(libelle, 0, false, n);
            return n;
        },
        [&](uint32_t n) { return BaseXiOV()->XiCalendrier()->Existe(n); });
    DoublonRefuse([&] {
        uint32_t n = 0;
        DonnerServiceCalendrier(BaseXiOV()->ListeProxies())->Creer(libelle, numero, false, n);
    });
}

void TTestServiceCalendrier::TesterModifier()
{
    // No guard: what the service raises reaches the runner as an error.
    const uint32_t numero = CreerCalendrier();
    TypeCalendrier calendrier = BaseXiOV()->XiCalendrier()->Get(numero);
    calendrier.Libelle = QStringLiteral("toto");
    const TypeTableauCalendrier periodes{SemainesCalendrier(1, 5), SemainesCalendrier(5, 10), SemainesCalendrier(10, 15), SemainesCalendrier(1, 15), SemainesCalendrier(1, 52)};
    calendrier.Calendrier = periodes;
    for (size_t i = 0; i < periodes.size(); ++i)
        calendrier.LibPeriodes[i] = QStringLiteral("PPP %1").arg(i + 1);
    DonnerServiceCalendrier(BaseXiOV()->ListeProxies())->Modifier(numero, calendrier);
    TypeCalendrier lu;
    Check(BaseXiOV()->XiCalendrier()->TryGet(numero, lu));
    Check(lu.Libelle == QStringLiteral("toto"));
    for (size_t i = 0; i < periodes.size(); ++i) {
        Check(TypeDomaine::Egal(lu.Calendrier[i], periodes[i]));
        Check(lu.LibPeriodes[i] == QStringLiteral("PPP %1").arg(i + 1));
    }
}

void TTestServiceCalendrier::TesterModifierLibelle()
{
    Garde(M::GardeModification, [&] {
        const uint32_t c1 = CreerCalendrier();
        const uint32_t c2 = CreerCalendrier();
        const QString libelle = Mot(30);
        DonnerServiceCalendrier(BaseXiOV()->ListeProxies())->ModifierLibelle(c1, libelle);
        Verifier(Relu(BaseXiOV()->XiCalendrier(), c1, M::ModificationImpossible).Libelle == libelle,
                 M::ModificationImpossible);
        DoitRefuser(M::ProblemeUnicite,
                    [&] { DonnerServiceCalendrier(BaseXiOV()->ListeProxies())->ModifierLibelle(c2, libelle); });
    });
}

void TTestServiceCalendrier::TesterSupprimer()
{
    Garde(M::GardeSuppression, [&] {
        const uint32_t calendrier = CreerCalendrier();
        const uint32_t classe = CreerClasse();
        DonnerServiceRessource(BaseXiOV()->ListeProxies())->ModifierCalendrier(classe, calendrier);
        const uint32_t cursus = CreerCursus();
        uint32_t affectation = 0;
        DonnerServiceRessourceCursus(BaseXiOV()->ListeProxies())
            ->AffecterUnCursusALaRessource(classe, cursus, calendrier, 0, affectation);
        DoitRefuser(M::CalendrierUtiliseNonSupprimable,
                    [&] { DonnerServiceCalendrier(BaseXiOV()->ListeProxies())->Supprimer(calendrier); });
    });
}

} // namespace orv
