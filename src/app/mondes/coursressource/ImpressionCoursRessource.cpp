/*
 * Offers one print dialog to the program through two registrations made while the object is
 * constructed. A constant table gives the catalogue its four tab and key pairs, tied to the
 * dialog's class name. The registry receives a maker that looks the world up only when it is
 * called, so the dialog follows whichever base is open at that moment.
 */
#include "app/mondes/coursressource/ImpressionCoursRessource.h"

#include "app/mondes/coursressource/EcransCoursRessource.h"
#include "app/mondes/coursressource/MondeImpCoursDeRessourceProgramme.h"
#include "platform/rtl/Possede.h"
#include "printing/listes/DefinitionImpressionOV.h"
#include "screens/impression/coursderessource/FicheImpCoursDeRessource.h"

#include <QStringList>

#include <array>
#include <utility>

namespace orv {

namespace {

struct TEntreeCoursRessource
{
    const char16_t* Onglet;
    const char16_t* Cle;
};

constexpr std::array<TEntreeCoursRessource, 4> EntreesCoursRessource{{
    {u"PROFESSEURS", u"ImpEnseignantCoursDeRess"},
    {u"CLASSES", u"ImpDiplomeCoursDeRess"},
    {u"ETUDIANTS", u"ImpEtudiantCoursDeRess"},
    {u"GROUPES", u"ImpGroupeCoursDeRess"},
}};

} // namespace

TImpressionCoursRessource::TImpressionCoursRessource(TRegistreFichesImpression& ARegistre,
                                                     IPtr<IDefinitionImpressionOV> ACatalogue,
                                                     TMondeDeBase<TMondeCoursRessourceDeBase>& AFamille,
                                                     std::function<TMondeImpressionEmploiProgramme*()> AEmploi)
    : FInscriptions(ARegistre)
{
    const QString classe = QString::fromLatin1(NomClasseFicheImpCoursDeRessource);
    // A null catalogue skips these declarations alone; the maker below is registered all the same.
    if (ACatalogue)
        for (const TEntreeCoursRessource& e : EntreesCoursRessource)
            ACatalogue->AjouterImpression(classe, {QString::fromUtf16(e.Onglet), QStringLiteral("COURSRESSOURCE")},
                                          QString::fromUtf16(e.Cle));
    FInscriptions.Inscrire(NomClasseFicheImpCoursDeRessource,
                           FabriqueFicheTrouvee<TFicheImpCoursDeRessource>([famille = &AFamille, AEmploi] {
                               // Monde is asked only once Base has answered, and a null world
                               // means AEmploi is not passed on at all.
                               TMondeCoursRessourceDeBase* monde = famille->Base() ? famille->Monde() : nullptr;
                               return monde ? &monde->Impression(AEmploi) : nullptr;
                           }));
}

} // namespace orv
