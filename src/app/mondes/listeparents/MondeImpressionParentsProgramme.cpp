#include "app/mondes/listeparents/MondeImpressionParentsProgramme.h"

#include "app/mondes/listeparents/MondeListeParentsProgramme.h"
#include "data/basexi/ListeNetBases.h"
#include "display/composition/SXCompositionAffichage.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "domain/enums/Enumerations.h"
#include "mail/publipostage/EtablissementMessage.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "printing/cibles/DialoguesCible.h"
#include "printing/listes/DefinitionImpressionOV.h"
#include "printing/listes/FormatsImpression.h"
#include "printing/listes/FormatsImpressionBase.h"
#include "printing/listes/InfosColonneImp.h"
#include "printing/plateforme/ImprimanteCourante.h"
#include "printing/rapport/OptionsWrapperImpressionOV.h"
#include "screens/listes/personnes/ContexteListesPersonnes.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/DroitsBaseUtilisateurs.h"
#include "users/base/DroitsUtilisateur.h"
#include "users/parametres/AffichageListeOV.h"

#include <utility>

namespace orv {

namespace {

std::vector<uint32_t> ParentsSelectionnesEcranCourant()
{
    const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
    TSXCompositionAffichage* composition = moteur ? moteur->GetCompositionAffichage() : nullptr;
    auto* liste = composition ? dynamic_cast<IAffichageListeOV*>(composition->ListePrimaire()) : nullptr;
    return liste && liste->GenreListe() == TypeGenreListe::GL_Parents ? liste->GetSelectionTriee() : std::vector<uint32_t>{};
}

} // namespace

TMondeImpressionParentsProgramme::TMondeImpressionParentsProgramme(std::function<TMondeListeParentsProgramme*()> AListe,
                                                                   IPtr<IDefinitionImpressionOV> ACatalogue)
    : SelectionEcran(&ParentsSelectionnesEcranCourant), FListe(std::move(AListe)), FCatalogue(std::move(ACatalogue))
{
}

TMondeImpressionParentsProgramme::~TMondeImpressionParentsProgramme() = default;

bool TMondeImpressionParentsProgramme::Disponible() const
{
    return FCatalogue && FListe && FListe() && FListe()->Catalogue();
}

// Disponible() holds while a dialog lives.
const TContexteListesPersonnes& TMondeImpressionParentsProgramme::ContexteParents()
{
    return FListe()->ContexteTable();
}

TypeColonneParents TMondeImpressionParentsProgramme::ColonneTri1()
{
    return FListe()->ColonneTri1();
}

TypeColonneParents TMondeImpressionParentsProgramme::ColonneTri2()
{
    return FListe()->ColonneTri2();
}

std::vector<uint32_t> TMondeImpressionParentsProgramme::ParentsSelectionnes() const
{
    return SelectionEcran ? SelectionEcran() : std::vector<uint32_t>{};
}

TCatalogueColonnes& TMondeImpressionParentsProgramme::Colonnes()
{
    return *FListe()->Catalogue();
}

TTrisImpression& TMondeImpressionParentsProgramme::Tris()
{
    return FCatalogue->TrisImpression();
}

TIdentiteRapportOV TMondeImpressionParentsProgramme::IdentiteRapport() const
{
    TMondeListeParentsProgramme* liste = FListe ? FListe() : nullptr;
    TBaseXiOV* base = liste ? &liste->ContexteTable().Base : nullptr;
    const INetBase* net = DonnerListeNetBases().GetNetBase(0, nullptr);
    return TIdentiteRapportOV{base ? TEtablissement::StrNomEtablissementPrincipal(*base) : QString(),
                              net && net->GetEstChargee() ? net->NomFichier() : QString(), OptionsImpressionOV().TraceCadre};
}

TypeDroitsFonctionnels TMondeImpressionParentsProgramme::Droits() const
{
    return DonnerDroitsFonctionnelsUtilisateurConnecte();
}

IImprimanteCourante& TMondeImpressionParentsProgramme::Imprimante()
{
    return ImprimanteCouranteSysteme();
}

IDialoguesCible& TMondeImpressionParentsProgramme::Dialogues()
{
    return DialoguesCibleSysteme();
}

TOptionsImpressionCommunOV& TMondeImpressionParentsProgramme::OptionsCommunes()
{
    return FCatalogue->OptionsImpressionCommunOV();
}

TContexteFicheFormatImpression TMondeImpressionParentsProgramme::ContexteFormatImpression()
{
    TContexteFicheFormatImpression contexte;
    TMondeListeParentsProgramme* liste = FListe ? FListe() : nullptr;
    if (!liste)
        return contexte;
    TBaseXiOV& base = liste->ContexteTable().Base;
    FFormats = std::make_unique<TFormatsImpression>(ContexteFormatsImpressionDeBase(base));
    contexte.Formats = FFormats.get();
    contexte.Table = base.XiFormatImpression();
    contexte.Catalogue = FCatalogue.get();
    const IPtr<IDroitsBaseUtilisateurs> droits = DonnerDroitsBaseUtilisateurs();
    contexte.Administrateur = droits && droits->EstAdministrateurDuProfil(droits->NumeroProfilServeurCourant());
    // The printed columns travel with the settings of a template.
    contexte.ColonnesVersReglages = [this](TypeEnumereListe AListe, TProprietes& AReglages) {
        TMondeListeParentsProgramme* l = FListe ? FListe() : nullptr;
        if (TCatalogueColonnes* colonnes = l ? l->Catalogue() : nullptr)
            TInfosColonneImp::ColonnesDeTableVersProprietes(*colonnes, Tris(), AListe, AReglages);
    };
    contexte.ReglagesVersColonnes = [this](TypeEnumereListe AListe, const TProprietes& AReglages) {
        TMondeListeParentsProgramme* l = FListe ? FListe() : nullptr;
        if (TCatalogueColonnes* colonnes = l ? l->Catalogue() : nullptr)
            TInfosColonneImp::ColonnesDeProprietesVersTable(*colonnes, Tris(), AListe, AReglages);
    };
    return contexte;
}

} // namespace orv
