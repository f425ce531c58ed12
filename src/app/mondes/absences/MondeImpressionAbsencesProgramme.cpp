#include "app/mondes/absences/MondeImpressionAbsencesProgramme.h"

#include "app/mondes/absences/CatalogueAbsences.h"
#include "app/mondes/absences/MondeListeAbsenceEleveProgramme.h"
#include "app/mondes/absences/TableImpressionAbsences.h"
#include "data/basexi/ListeNetBases.h"
#include "display/composition/SXCompositionAffichage.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "mail/publipostage/EtablissementMessage.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "printing/cibles/DialoguesCible.h"
#include "printing/listes/DefinitionImpressionOV.h"
#include "printing/listes/FormatsImpression.h"
#include "printing/listes/FormatsImpressionBase.h"
#include "printing/listes/InfosColonneImp.h"
#include "printing/plateforme/ImprimanteCourante.h"
#include "printing/rapport/OptionsWrapperImpressionOV.h"
#include "screens/absences/AffichageInfosAbsenceEleve.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/DroitsBaseUtilisateurs.h"
#include "users/base/DroitsUtilisateur.h"

#include <utility>

namespace orv {

namespace {

IAffichageInfosAbsenceEleve* EcranAbsencesCourant()
{
    const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
    TSXCompositionAffichage* composition = moteur ? moteur->GetCompositionAffichage() : nullptr;
    return composition ? dynamic_cast<IAffichageInfosAbsenceEleve*>(composition->ListePrimaire()) : nullptr;
}

} // namespace

TMondeImpressionAbsencesProgramme::TMondeImpressionAbsencesProgramme(std::function<TMondeListeAbsenceEleveProgramme*()> AListe,
                                                                     IPtr<IDefinitionImpressionOV> ACatalogue)
    : EcranAbsences(&EcranAbsencesCourant), FListe(std::move(AListe)), FCatalogue(std::move(ACatalogue))
{
}

TMondeImpressionAbsencesProgramme::~TMondeImpressionAbsencesProgramme() = default;

bool TMondeImpressionAbsencesProgramme::Disponible() const
{
    TMondeListeAbsenceEleveProgramme* liste = FListe ? FListe() : nullptr;
    return FCatalogue && liste && CatalogueColonnesAbsences(liste->Base());
}

Possede<ITableImpressionAbsences> TMondeImpressionAbsencesProgramme::CreerTable(TypeColonneAbsenceEleve ATri,
                                                                                const std::vector<TypeColonneAbsenceEleve>& AVisibles)
{
    TMondeListeAbsenceEleveProgramme* liste = FListe ? FListe() : nullptr;
    IAffichageInfosAbsenceEleve* ecran = EcranAbsences ? EcranAbsences() : nullptr;
    if (!liste || !ecran)
        return nullptr;
    return CreerTableImpressionAbsences(*liste, *ecran, ATri, AVisibles);
}

TCatalogueColonnes& TMondeImpressionAbsencesProgramme::Colonnes()
{
    // Disponible() holds while a dialog lives.
    return *CatalogueColonnesAbsences(FListe()->Base());
}

TTrisImpression& TMondeImpressionAbsencesProgramme::Tris()
{
    return FCatalogue->TrisImpression();
}

TIdentiteRapportOV TMondeImpressionAbsencesProgramme::IdentiteRapport() const
{
    TMondeListeAbsenceEleveProgramme* liste = FListe ? FListe() : nullptr;
    TBaseXiOV* base = liste ? &liste->Base() : nullptr;
    const INetBase* net = base ? NetBaseDeLaBase(*base) : nullptr;
    return TIdentiteRapportOV{base ? TEtablissement::StrNomEtablissementPrincipal(*base) : QString(),
                              net && net->GetEstChargee() ? net->NomFichier() : QString(), OptionsImpressionOV().TraceCadre};
}

TypeDroitsFonctionnels TMondeImpressionAbsencesProgramme::Droits() const
{
    TMondeListeAbsenceEleveProgramme* liste = FListe ? FListe() : nullptr;
    return liste ? DonnerDroitsFonctionnelsUtilisateurConnecte(liste->Base()) : TypeDroitsFonctionnels{};
}

IImprimanteCourante& TMondeImpressionAbsencesProgramme::Imprimante()
{
    return ImprimanteCouranteSysteme();
}

IDialoguesCible& TMondeImpressionAbsencesProgramme::Dialogues()
{
    return DialoguesCibleSysteme();
}

TOptionsImpressionCommunOV& TMondeImpressionAbsencesProgramme::OptionsCommunes()
{
    return FCatalogue->OptionsImpressionCommunOV();
}

TContexteFicheFormatImpression TMondeImpressionAbsencesProgramme::ContexteFormatImpression()
{
    TContexteFicheFormatImpression contexte;
    TMondeListeAbsenceEleveProgramme* liste = FListe ? FListe() : nullptr;
    TBaseXiOV* base = liste ? &liste->Base() : nullptr;
    if (!base)
        return contexte;
    FFormats = std::make_unique<TFormatsImpression>(ContexteFormatsImpressionDeBase(*base));
    contexte.Formats = FFormats.get();
    contexte.Table = base->XiFormatImpression();
    contexte.Catalogue = FCatalogue.get();
    const IPtr<IDroitsBaseUtilisateurs> droits = DonnerDroitsBaseUtilisateurs();
    contexte.Administrateur = droits && droits->EstAdministrateurDuProfil(droits->NumeroProfilServeurCourant());
    // The printed columns travel with the settings of a template.
    contexte.ColonnesVersReglages = [this, base](TypeEnumereListe AListe, TProprietes& AReglages) {
        if (TCatalogueColonnes* colonnes = CatalogueColonnesAbsences(*base))
            TInfosColonneImp::ColonnesDeTableVersProprietes(*colonnes, Tris(), AListe, AReglages);
    };
    contexte.ReglagesVersColonnes = [this, base](TypeEnumereListe AListe, const TProprietes& AReglages) {
        if (TCatalogueColonnes* colonnes = CatalogueColonnesAbsences(*base))
            TInfosColonneImp::ColonnesDeProprietesVersTable(*colonnes, Tris(), AListe, AReglages);
    };
    return contexte;
}

} // namespace orv
