/*
 * Answers the print dialogs from whichever lists' world FListes returns at the moment of the call,
 * keeping no base data of its own. Disponible is the gate: most answers dereference FListes()
 * without a test and need it to be true first. The weekly follow-up comes instead from the screen
 * currently displayed.
 */
#include "app/mondes/cfa/MondeImpressionCFAProgramme.h"

#include "app/mondes/cfa/MondeListesProfesseursCFAProgramme.h"
#include "app/mondes/impression/ListesImpressionProgramme.h"
#include "business/parcours/Parcours.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "printing/communs/ListeImp.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatSettings.h"
#include "printing/aides/CleUnique.h"
#include "printing/listes/DefinitionImpressionOV.h"
#include "screens/cfa/FicheSuiviHebdomadaireCFA.h"
#include "screens/cfa/SuiviHebdomadaireCFACourant.h"
#include "timetable/base/BaseXiOV.h"

#include <utility>

namespace orv {

// The base class is initialised before FListes, so AListes is still whole when BaseDuMonde and
// CatalogueDuMonde take it; only then is it moved.
TMondeImpressionCFAProgramme::TMondeImpressionCFAProgramme(std::function<TMondeListesProfesseursCFAProgramme*()> AListes,
                                                           IPtr<IDefinitionImpressionOV> ACatalogue)
    : TMondeImpressionListeProgramme(BaseDuMonde(AListes), CatalogueDuMonde(AListes), std::move(ACatalogue)),
      FListes(std::move(AListes))
{
}

bool TMondeImpressionCFAProgramme::Disponible() const
{
    // The function itself is tested before it is called, since calling an empty std::function
    // throws.
    return FServices.Disponible() && FListes && FListes();
}

std::vector<uint32_t> TMondeImpressionCFAProgramme::Professeurs(TypeChoixDonneesImp AChoix)
{
    TMondeListesProfesseursCFAProgramme& l = *FListes();
    TListesImpressionProgramme listes(l.Base(), l.Parametres(), &Tris());
    // Built anew at each call, so the result follows the current choice, settings and sort.
    return TListeImp(listes).ConstruireListeDeProfesseur(AChoix, TypeTriPourListeImpression::trimpAffichage, false, false);
}

uint32_t TMondeImpressionCFAProgramme::NombreProfesseurs(TypeChoixDonneesImp AChoix)
{
    // The extracted teachers (mode 2) and all the listed ones (mode 1), as the teacher list
    // counts them.
    switch (AChoix) {
    case TypeChoixDonneesImp::impSelection:
        // Counts the very list that would be printed: 3 selected teachers give a vector of 3
        // numbers, hence 3.
        return uint32_t(Professeurs(AChoix).size());
    case TypeChoixDonneesImp::impExtraction:
        return NombreRessourcesDeGenre(FListes()->Base(), TypeGenreRessource::Professeur, 2);
    case TypeChoixDonneesImp::impTout:
        break;
    }
    return NombreRessourcesDeGenre(FListes()->Base(), TypeGenreRessource::Professeur, 1);
}

uint32_t TMondeImpressionCFAProgramme::NombreProfesseursDeLaBase()
{
    return NombreRessourcesDeGenre(FListes()->Base(), TypeGenreRessource::Professeur, 0);
}

std::optional<TypeRessource> TMondeImpressionCFAProgramme::Professeur(uint32_t ANumero)
{
    TBaseXiOV& base = FListes()->Base();
    // Number 0, an unknown number and an absent resource table all give an empty optional, so Get
    // is reached only for an existing record.
    if (!base.XiRessource() || ANumero == 0 || !base.XiRessource()->Existe(ANumero))
        return std::nullopt;
    return base.XiRessource()->Get(ANumero);
}

bool TMondeImpressionCFAProgramme::ModeCFA()
{
    TBaseXiOV& base = FListes()->Base();
    return base.ParametresConfiguration() && base.ParametresConfiguration()->FActivationCFA;
}

IMondeListesProfesseursCFA& TMondeImpressionCFAProgramme::Listes()
{
    return *FListes();
}

TSuiviHebdomadaireCFA* TMondeImpressionCFAProgramme::SuiviHebdomadaireActif()
{
    TFicheSuiviHebdomadaireCFA* suivi = SuiviHebdomadaireCFACourant();
    // A follow-up that exists but is not active counts as none; the pointer returned belongs to
    // the screen.
    return suivi && suivi->Actif() ? &suivi->Suivi() : nullptr;
}

std::vector<uint32_t> TMondeImpressionCFAProgramme::LignesSuiviSelectionnees()
{
    TFicheSuiviHebdomadaireCFA* suivi = SuiviHebdomadaireCFACourant();
    return suivi && suivi->Actif() ? suivi->RangsSelectionnes() : std::vector<uint32_t>{};
}

QString TMondeImpressionCFAProgramme::PremiereDateAnnee()
{
    // Without time settings the text is empty rather than a default date.
    const TParametresTemps* temps = FListes()->Base().ParametresTemps();
    return temps ? DateToStr(temps->PremiereDate(), FormatSettingsFrancais()) : QString();
}

QString TMondeImpressionCFAProgramme::NomDocumentProfesseur(uint32_t AProfesseur)
{
    // Goes through the services' base and tolerates its absence, unlike the methods that
    // dereference FListes().
    TBaseXiOV* base = FServices.Base();
    return base ? TCleUnique::StrRessource(*base, AProfesseur, QStringLiteral(" ")) : QString();
}

} // namespace orv
