#include "app/mondes/impression/ImpressionsPlannings.h"

#include "app/mondes/impression/MondeImpressionEmploiProgramme.h"
#include "platform/rtl/Possede.h"
#include "printing/dialogues/RegistreFichesImpression.h"
#include "printing/listes/DefinitionImpressionOV.h"
#include "printing/plannings/FicheImpressionPlanningSemaine.h"

#include <QStringList>

#include <array>

namespace orv {

namespace {

struct TEntreePlanning
{
    const char16_t* Onglet;
    const char16_t* Cle;
};

constexpr std::array<TEntreePlanning, 3> EntreesPlanningSemaine{{
    {u"PROFESSEURS", u"ImpEnseignantPlanningParSemaine"},
    {u"CLASSES", u"ImpDiplomePlanningParSemaine"},
    {u"SALLES", u"ImpSallePlanningParSemaine"},
}};

} // namespace

void DeclarerImpressionsPlannings(IDefinitionImpressionOV& ACatalogue)
{
    const QString semaine = QString::fromLatin1(NomClasseFicheImpressionPlanningSemaine);
    for (const TEntreePlanning& e : EntreesPlanningSemaine) {
        const QStringList chemin{QString::fromUtf16(e.Onglet), QStringLiteral("PLANNINGHEBDONG")};
        ACatalogue.AjouterImpression(semaine, chemin, QString::fromUtf16(e.Cle));
        ACatalogue.AjouterImpressionMail(chemin);
    }
}

void EnregistrerFichesPlannings(TRegistreFichesImpression& ARegistre, std::function<TMondeImpressionEmploiProgramme*()> AMonde,
                                std::function<TParametresUtilisateur*()> AParametres)
{
    ARegistre.Enregistrer(QString::fromLatin1(NomClasseFicheImpressionPlanningSemaine),
                          [AMonde, AParametres](QWidget* AProprietaire) -> TSXSkinFormImpression* {
                              TMondeImpressionEmploiProgramme* monde = AMonde ? AMonde() : nullptr;
                              if (!monde)
                                  return nullptr;
                              return FairePossede<TFicheImpressionPlanningSemaine>(
                                         *monde, monde->Base(), AParametres ? AParametres() : nullptr, AProprietaire)
                                  .release();
                          });
}

void RetirerFichesPlannings(TRegistreFichesImpression& ARegistre)
{
    ARegistre.Retirer(QString::fromLatin1(NomClasseFicheImpressionPlanningSemaine));
}

} // namespace orv
