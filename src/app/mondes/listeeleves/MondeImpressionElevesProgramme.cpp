#include "app/mondes/listeeleves/MondeImpressionElevesProgramme.h"

#include "app/mondes/listeeleves/MondeFicheListeEtudiantsProgramme.h"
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
#include "users/parametres/AffichageListeOV.h"
#include "domain/enums/Enumerations.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/DroitsBaseUtilisateurs.h"
#include "users/base/DroitsUtilisateur.h"

#include <utility>

namespace orv {

namespace {

std::vector<uint32_t> SelectionEcranCourant()
{
    const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
    TSXCompositionAffichage* composition = moteur ? moteur->GetCompositionAffichage() : nullptr;
    auto* liste = composition ? dynamic_cast<IAffichageListeOV*>(composition->ListePrimaire()) : nullptr;
    return liste && liste->GenreListe() == TypeGenreListe::GL_Eleve ? liste->GetSelectionTriee() : std::vector<uint32_t>{};
}

} // namespace

TMondeImpressionElevesProgramme::TMondeImpressionElevesProgramme(std::function<TMondeFicheListeEtudiantsProgramme*()> AListe,
                                                                     IPtr<IDefinitionImpressionOV> ACatalogue)
    : SelectionEcran(&SelectionEcranCourant), FListe(std::move(AListe)), FCatalogue(std::move(ACatalogue))
{
}

TMondeImpressionElevesProgramme::~TMondeImpressionElevesProgramme() = default;

bool TMondeImpressionElevesProgramme::Disponible() const
{
    return FCatalogue && FListe && FListe() && FListe()->Catalogue();
}

IMondeListesEtudiants& TMondeImpressionElevesProgramme::Etudiants()
{
    // Disponible() holds while a dialog lives.
    return FListe()->Lignes();
}

TReglagesFamilleEleves TMondeImpressionElevesProgramme::ReglagesFamille() const
{
    TMondeFicheListeEtudiantsProgramme* liste = FListe ? FListe() : nullptr;
    if (!liste)
        return {};
    return {liste->IdentFamillePourCumul(), liste->RangFamilleCourante(), liste->AffichageParCumul()};
}

std::vector<uint32_t> TMondeImpressionElevesProgramme::ElevesSelectionnes() const
{
    return SelectionEcran ? SelectionEcran() : std::vector<uint32_t>{};
}

TCatalogueColonnes& TMondeImpressionElevesProgramme::Colonnes()
{
    // Disponible() holds while a dialog lives.
    return *FListe()->Catalogue();
}

TTrisImpression& TMondeImpressionElevesProgramme::Tris()
{
    return FCatalogue->TrisImpression();
}

TIdentiteRapportOV TMondeImpressionElevesProgramme::IdentiteRapport() const
{
    TMondeFicheListeEtudiantsProgramme* liste = FListe ? FListe() : nullptr;
    TBaseXiOV* base = liste ? &liste->Base() : nullptr;
    const INetBase* net = base ? NetBaseDeLaBase(*base) : nullptr;
    return TIdentiteRapportOV{base ? TEtablissement::StrNomEtablissementPrincipal(*base) : QString(),
                              net && net->GetEstChargee() ? net->NomFichier() : QString(), OptionsImpressionOV().TraceCadre};
}

TypeDroitsFonctionnels TMondeImpressionElevesProgramme::Droits() const
{
    TMondeFicheListeEtudiantsProgramme* liste = FListe ? FListe() : nullptr;
    return liste ? DonnerDroitsFonctionnelsUtilisateurConnecte(liste->Base()) : TypeDroitsFonctionnels{};
}

IImprimanteCourante& TMondeImpressionElevesProgramme::Imprimante()
{
    return ImprimanteCouranteSysteme();
}

IDialoguesCible& TMondeImpressionElevesProgramme::Dialogues()
{
    return DialoguesCibleSysteme();
}

TOptionsImpressionCommunOV& TMondeImpressionElevesProgramme::OptionsCommunes()
{
    return FCatalogue->OptionsImpressionCommunOV();
}

TContexteFicheFormatImpression TMondeImpressionElevesProgramme::ContexteFormatImpression()
{
    TContexteFicheFormatImpression contexte;
    TMondeFicheListeEtudiantsProgramme* liste = FListe ? FListe() : nullptr;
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
    contexte.ColonnesVersReglages = [this](TypeEnumereListe AListe, TProprietes& AReglages) {
        TMondeFicheListeEtudiantsProgramme* l = FListe ? FListe() : nullptr;
        if (TCatalogueColonnes* colonnes = l ? l->Catalogue() : nullptr)
            TInfosColonneImp::ColonnesDeTableVersProprietes(*colonnes, Tris(), AListe, AReglages);
    };
    contexte.ReglagesVersColonnes = [this](TypeEnumereListe AListe, const TProprietes& AReglages) {
        TMondeFicheListeEtudiantsProgramme* l = FListe ? FListe() : nullptr;
        if (TCatalogueColonnes* colonnes = l ? l->Catalogue() : nullptr)
            TInfosColonneImp::ColonnesDeProprietesVersTable(*colonnes, Tris(), AListe, AReglages);
    };
    return contexte;
}

} // namespace orv
