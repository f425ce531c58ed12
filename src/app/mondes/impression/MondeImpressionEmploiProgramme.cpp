/*
 * Answers the timetable print dialog by gathering what lies in the base, the connected user's
 * settings, the print catalogue and the system's print services. User settings are looked up at
 * each call, and each answer drawn from them has a fallback for when they are missing. The period
 * questions go straight to FPeriode from the header. The print formats are the one costly piece
 * kept here, made on first request and reused by later format dialogs.
 */
#include "app/mondes/impression/MondeImpressionEmploiProgramme.h"

#include "mail/reglages/TableEmailDestinataires.h"
#include "app/mondes/impression/GrilleCoursProgramme.h"

#include "data/basexi/ListeNetBases.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "mail/publipostage/EtablissementMessage.h"
#include "printing/cibles/DialoguesCible.h"
#include "printing/listes/DefinitionImpressionOV.h"
#include "printing/listes/FormatsImpression.h"
#include "printing/listes/FormatsImpressionBase.h"
#include "printing/plateforme/ImprimanteCourante.h"
#include "printing/plateforme/Imprimantes.h"
#include "printing/rapport/OptionsWrapperImpressionOV.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "runtime/patience/PatienceSkinnee.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/ParametresSite.h"
#include "timetable/requetes/DroitsBaseUtilisateurs.h"
#include "users/base/DroitsUtilisateur.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <utility>

namespace orv {

TMondeImpressionEmploiProgramme::TMondeImpressionEmploiProgramme(TBaseXiOV& ABase,
                                                                 std::function<IListesImpression*()> AListes,
                                                                 IPtr<IDefinitionImpressionOV> ACatalogue,
                                                                 IPeriodeImpression& APeriode)
    : FBase(ABase), FListes(std::move(AListes)), FCatalogue(std::move(ACatalogue)), FPeriode(APeriode)
{
}

// Defined here because the header only declares TFormatsImpression, and the unique_ptr needs the
// full type to delete it.
TMondeImpressionEmploiProgramme::~TMondeImpressionEmploiProgramme() = default;

TypeGenreListe TMondeImpressionEmploiProgramme::GenreListeCourant() const
{
    // The orv:: prefix is required: without it the name would find this method itself and recurse
    // without end.
    return orv::GenreListeCourant();
}

IListesImpression* TMondeImpressionEmploiProgramme::Listes()
{
    // Null both when no function was given and when the function has no lists to offer.
    return FListes ? FListes() : nullptr;
}

TypeDroitsFonctionnels TMondeImpressionEmploiProgramme::Droits() const
{
    return DonnerDroitsFonctionnelsUtilisateurConnecte(FBase);
}

bool TMondeImpressionEmploiProgramme::AvecEtudiantsSelectionnes() const
{
    const TParametresConfiguration* configuration = FBase.ParametresConfiguration();
    // The selection counts only if the base manages by students; without a configuration the
    // answer is false and the selection is not read.
    return configuration && configuration->FGestionParEleves &&
           !InfosListes()[size_t(TypeGenreListe::GL_Eleve)].Selection.EstVide();
}

TProprietes* TMondeImpressionEmploiProgramme::ReglagesImpression(const QString& ACle)
{
    // Relies on the constructor's rule that the catalogue is not null, as do the other methods
    // that use it.
    return FCatalogue->GetProprietes(ACle);
}

TContexteFicheFormatImpression TMondeImpressionEmploiProgramme::ContexteFormatImpression()
{
    // Made once and then kept, so successive format dialogs work on the same templates.
    if (!FFormats)
        FFormats = std::make_unique<TFormatsImpression>(ContexteFormatsImpressionDeBase(FBase));
    TContexteFicheFormatImpression contexte;
    // The context holds plain pointers to the formats, the table and the catalogue without owning
    // them, so it must not outlive this object or the base.
    contexte.Formats = FFormats.get();
    contexte.Table = FBase.XiFormatImpression();
    contexte.Catalogue = FCatalogue.get();
    const IPtr<IDroitsBaseUtilisateurs> droits = DonnerDroitsBaseUtilisateurs();
    // Without rights to consult, the user is treated as not being an administrator.
    contexte.Administrateur = droits && droits->EstAdministrateurDuProfil(droits->NumeroProfilServeurCourant());
    return contexte;
}

IPtr<IProgression> TMondeImpressionEmploiProgramme::CreerPatience(const QString& ACaption)
{
    return CreerPatienceSkinnee(ACaption, TSXPatienceOptions(SXPOAvecInterruption | SXPOChiffreProgression));
}

// No figures without user settings. Otherwise they are computed as of the moment of the call,
// since Now() is passed in, so two calls can differ.
std::optional<TFiguresRecapitulatifCFA> TMondeImpressionEmploiProgramme::FiguresCFA(uint32_t AProfesseur)
{
    TParametresUtilisateur* utilisateur = ParametresUtilisateurDeLaBase(&FBase);
    if (!utilisateur)
        return std::nullopt;
    return FiguresRecapitulatifCFA(FBase, AProfesseur, *ClientParametresUtilisateur(*utilisateur), Now());
}

TypeDomaine TMondeImpressionEmploiProgramme::DomaineAffichage() const
{
    const TParametresUtilisateur* utilisateur = ParametresUtilisateurDeLaBase(&FBase);
    // Without user settings the domain is a default-built one.
    return utilisateur ? utilisateur->DomaineAffichage() : TypeDomaine();
}

bool TMondeImpressionEmploiProgramme::AvecSemainesCalendaires() const
{
    const TParametresUtilisateur* utilisateur = ParametresUtilisateurDeLaBase(&FBase);
    return utilisateur && utilisateur->AfficherSemainesCalendaires();
}

bool TMondeImpressionEmploiProgramme::AvecSitesActifs() const
{
    // A base without site settings counts as having no active sites.
    return FBase.ParametresSite() && FBase.ParametresSite()->SitesActifs();
}

IImprimanteCourante& TMondeImpressionEmploiProgramme::Imprimante()
{
    return ImprimanteCouranteSysteme();
}

const IImprimantes& TMondeImpressionEmploiProgramme::Imprimantes()
{
    return ImprimantesSysteme();
}

IDialoguesCible& TMondeImpressionEmploiProgramme::Dialogues()
{
    return DialoguesCibleSysteme();
}

// Hands out the catalogue's own options by reference, and CarnetAdresses reads its table from that
// same object.
TOptionsImpressionCommunOV& TMondeImpressionEmploiProgramme::OptionsCommunes()
{
    return FCatalogue->OptionsImpressionCommunOV();
}

std::map<QString, QString> TMondeImpressionEmploiProgramme::CarnetAdresses()
{
    TTableEmailDestinataires table;
    table.LireProps(OptionsCommunes().OptionsEmail());
    std::map<QString, QString> carnet;
    // Elements are numbered from 0 here. The address is the key and emplace does not replace an
    // entry, so if one address appears first as Accueil and then as Direction, the book keeps
    // Accueil.
    for (int32_t i = 0; i < table.NombreElements(); ++i)
        carnet.emplace(table.EmailDeElement(i), table.NomDeElement(i));
    return carnet;
}

TIdentiteRapportOV TMondeImpressionEmploiProgramme::IdentiteRapport() const
{
    const INetBase* net = NetBaseDeLaBase(FBase);
    // The values are given by position and must follow the member order of TIdentiteRapportOV:
    // establishment, file, frame. The file name stays empty unless the base's net is present and
    // loaded.
    return TIdentiteRapportOV{TEtablissement::StrNomEtablissementPrincipal(FBase),
                              net && net->GetEstChargee() ? net->NomFichier() : QString(),
                              OptionsImpressionOV().TraceCadre};
}

TypeLibellesAffichage TMondeImpressionEmploiProgramme::LibellesUtilisateur() const
{
    TParametresUtilisateur* utilisateur = ParametresUtilisateurDeLaBase(&FBase);
    // Default labels stand in when the user's settings are not there.
    return utilisateur ? ClientParametresUtilisateur(*utilisateur)->LibellesAffichage() : TypeLibellesAffichage();
}

std::vector<uint32_t> TMondeImpressionEmploiProgramme::RessourcesGrilleAffichee()
{
    return RessourcesGrilleCoursAffichee();
}

ISourceEquipePedagogique* TMondeImpressionEmploiProgramme::SourceEquipe()
{
    // The teams count the unplaced courses as the user's occupation settings say.
    const TParametresUtilisateur* utilisateur = ParametresUtilisateurDeLaBase(&FBase);
    // Set again at each call because the source is a member that lives on between calls, and the
    // user may have changed the setting. Without user settings the unplaced courses are counted.
    // The pointer returned stays owned by this object.
    FSourceEquipe.CompterCoursNonPlaces = utilisateur == nullptr || utilisateur->OccupationCompterCoursNonPlaces();
    return &FSourceEquipe;
}

} // namespace orv
