/*
 * Answers the teacher identity screens over the open base, and also supplies the texts, pick lists
 * and mailing requests that the student world passes on to it. Texts are looked up by number in
 * reference tables, and the pick lists walk those tables along an index. Changes go one field at a
 * time through the ViaService functions, and ModifierChamp turns a failure into a refusal the
 * screen can tell. The print world of the information sheets is made on first demand and then
 * kept, so it lives no longer than this object.
 */
#include "app/mondes/identite/MondeIdentiteProfesseurProgramme.h"

#include "app/mondes/hote/SelectionListeProgramme.h"
#include "app/mondes/identite/MondeImpressionFichesRenseignementProgramme.h"
#include "app/mondes/identite/MondeListeEditionProgramme.h"
#include "app/mondes/sms/DonneesEnvoiSMSProgramme.h"

#include "business/relations/RelationRessourcesRegles.h"
#include "business/services/EnveloppesRessources.h"
#include "business/services/Messages.h"
#include "business/textes/TextesRessource.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/socle/MessageOzm.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "core/objet/InformationApplication.h"
#include "display/composition/CompositionAffichage.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/referentiel/Civilite.h"
#include "domain/referentiel/Lieu.h"
#include "domain/referentiel/Pays.h"
#include "domain/referentiel/Province.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/StatutException.h"
#include "runtime/application/ApplicationOV.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/personnes/identite/FicheAffichageInfosProfIdentEdition.h"
#include "screens/personnes/listes/FicheListeEdition.h"
#include "timetable/base/BaseXiOV.h"
#include "users/base/DroitsUtilisateur.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"


#include <algorithm>

namespace orv {

namespace {

// The entries of a table along one of its indexes; AVide puts an empty entry first.
template <class T, class F>
TListeReferences EntreesTable(const TXiClientServeur<T>* ATable, TIndexComparaison<T>* AIndex, bool AVide, F&& ATexte)
{
    TListeReferences liste;
    // The empty entry goes in before the table is checked, so a list that has one offers it even
    // when the table is absent. Its number 0 is the one the text functions answer with an empty
    // text.
    if (AVide)
        liste.push_back({0, QString()});
    if (!ATable || !AIndex)
        return liste;
    // The index gives the order of the entries. A number whose record can't be read is skipped, so
    // the list may be shorter than the index.
    for (uint32_t n : AIndex->NumerosArticles())
        if (T article; ATable->TryGet(n, article))
            liste.push_back({n, ATexte(article)});
    return liste;
}

} // namespace

TMondeIdentiteProfesseurProgramme::TMondeIdentiteProfesseurProgramme(TBaseXiOV& ABase, TParametresUtilisateur* AParametres)
    : THoteEcranProgramme(ABase), FBase(ABase), FParametres(AParametres)
{
}

// Defined here, where the type FImpressionFiches owns is complete, as its deletion requires.
TMondeIdentiteProfesseurProgramme::~TMondeIdentiteProfesseurProgramme() = default;

TMondeImpressionFichesRenseignementProgramme&
TMondeIdentiteProfesseurProgramme::ImpressionFiches(const TFabriqueAppartenancesEleve& AFabrique,
                                                    const std::function<TMondeImpressionEmploiProgramme*()>& AEmploi)
{
    // AFabrique and AEmploi count only on the first call; later calls get the world already made
    // and their arguments are not looked at. The reference returned is good only while this object
    // lives, so callers should ask again and not store it.
    if (!FImpressionFiches)
        FImpressionFiches = FairePossede<TMondeImpressionFichesRenseignementProgramme>(FBase, AFabrique, AEmploi);
    return *FImpressionFiches;
}

bool TMondeIdentiteProfesseurProgramme::ApplicationClient()
{
    const IPtr<IInformationApplicationOV> information = DonnerInformationApplicationOV();
    // When the application gives no information object the answer is false, the same as for an
    // application that is not a network client.
    return information && information->GetGenreApplicationReseau() == TypeApplicationReseau::AR_Client;
}

bool TMondeIdentiteProfesseurProgramme::AvecProvinces()
{
    TApplicationOV* application = DonnerApplicationOV();
    // Provinces depend on the country of the distribution, not on whether the base has a province
    // table.
    return application && application->GetFonctionnaliteOV().FVersionPays == TypePaysDistribution::ITALIE;
}

bool TMondeIdentiteProfesseurProgramme::TerminerSaisieDynamique()
{
    // The orv:: prefix is needed: without it the name would find this method, which hides the free
    // function and takes no argument.
    return orv::TerminerSaisieDynamique(false);
}

QString TMondeIdentiteProfesseurProgramme::TexteCivilite(uint32_t ANumero)
{
    TypeCivilite c;
    // The conditions bind tighter than the question mark, so number 0, an absent table and an
    // unreadable record all end in an empty text. The lookups below follow the same pattern.
    return ANumero && FBase.XiCivilite() && FBase.XiCivilite()->TryGet(ANumero, c) ? c.Nom.EnChaine() : QString();
}

QString TMondeIdentiteProfesseurProgramme::LibelleLieu(uint32_t ANumero)
{
    TypeLieu l;
    return ANumero && FBase.XiLieu() && FBase.XiLieu()->TryGet(ANumero, l) ? l.Libelle : QString();
}

QString TMondeIdentiteProfesseurProgramme::NomPays(uint32_t ANumero)
{
    TypePays p;
    return ANumero && FBase.XiPays() && FBase.XiPays()->TryGet(ANumero, p) ? p.Nom : QString();
}

QString TMondeIdentiteProfesseurProgramme::Nationalite(uint32_t ANumero)
{
    TypePays p;
    // A nationality is a text of the country record, so ANumero is a country number here, as in
    // NomPays. The two functions can give different texts for one number.
    return ANumero && FBase.XiPays() && FBase.XiPays()->TryGet(ANumero, p) ? p.Nationalite : QString();
}

QString TMondeIdentiteProfesseurProgramme::NomProvince(uint32_t ANumero)
{
    TypeProvince p;
    return ANumero && FBase.XiProvince() && FBase.XiProvince()->TryGet(ANumero, p) ? p.Nom : QString();
}

QString TMondeIdentiteProfesseurProgramme::IndicatifSMSDefaut()
{
    return FBase.ParametresConfiguration() ? FBase.ParametresConfiguration()->FIndicatifSMSDefaut : QString();
}

uint32_t TMondeIdentiteProfesseurProgramme::CiviliteVide()
{
    // Civilities have a record of their own for the empty value, and its number comes from the
    // table. 0 is answered only when there is no table.
    return FBase.XiCivilite() ? FBase.XiCivilite()->FNumeroArticleVide : 0;
}

TListeReferences TMondeIdentiteProfesseurProgramme::Liste(TypeListeReference AListe)
{
    // The civilities are the one list asked for without the added empty entry. The table is tested
    // again for the index argument because arguments are evaluated before EntreesTable can check
    // anything.
    switch (AListe) {
    case TypeListeReference::Civilites:
        return EntreesTable(FBase.XiCivilite(), FBase.XiCivilite() ? FBase.XiCivilite()->FIndexParNom : nullptr, false,
                            [](const TypeCivilite& c) { return c.Nom.EnChaine(); });
    case TypeListeReference::Lieux:
        return EntreesTable(FBase.XiLieu(), FBase.XiLieu() ? FBase.XiLieu()->FIndexParLibelle : nullptr, true,
                            [](const TypeLieu& l) { return l.Libelle; });
    case TypeListeReference::PaysParNom:
        return EntreesTable(FBase.XiPays(), FBase.XiPays() ? FBase.XiPays()->FIndexParNom : nullptr, true,
                            [](const TypePays& p) { return p.Nom; });
    case TypeListeReference::Nationalites:
        // This is the country table again, in nationality order, and the numbers it gives are
        // country numbers that Nationalite can read back.
        return EntreesTable(FBase.XiPays(), FBase.XiPays() ? FBase.XiPays()->FIndexParNationalite : nullptr, true,
                            [](const TypePays& p) { return p.Nationalite; });
    case TypeListeReference::Provinces:
        return EntreesTable(FBase.XiProvince(), FBase.XiProvince() ? FBase.XiProvince()->FIndexParNom : nullptr, true,
                            [](const TypeProvince& p) { return p.Nom; });
    }
    return {};
}

uint32_t TMondeIdentiteProfesseurProgramme::EditerListe(TypeListeEditable AListe)
{
    TMondeListeEditionProgramme listes(FBase);
    // Whatever is neither nationalities nor provinces opens the birth places, so a new editable
    // list needs its own branch here.
    const TypeGenreListeEdition genre = AListe == TypeListeEditable::Nationalites ? TypeGenreListeEdition::EditionNationalite
                                   : AListe == TypeListeEditable::Provinces  ? TypeGenreListeEdition::EditionProvince
                                                                             : TypeGenreListeEdition::EditionLieuNaissance;
    uint32_t numero = 0;
    // numero is filled by the call and counts only when it answers true; otherwise 0 tells the
    // caller that nothing was chosen.
    return EditerListeReference(listes, genre, numero) ? numero : 0;
}

void TMondeIdentiteProfesseurProgramme::MettreAJourLignesSelection()
{
    const TypeInfosListe& infos = InfosListes()[size_t(TypeGenreListe::GL_Professeur)];
    // The teachers entry may have no list attached, and then nothing is refreshed.
    if (infos.FInfosListe)
        infos.FInfosListe->MettreAJourLignes();
}

void TMondeIdentiteProfesseurProgramme::Publipostage(TypePublipostageIdentite AGenre)
{
    // The current display's mailing action, when the mailing screens made one for it and it is
    // enabled; without one, letters and SMS to the current list are not in this version yet.
    const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
    // The cast gives null both for a missing composition and for one of another type, so these
    // cases end in the message below, as does a missing engine.
    auto* composition = moteur ? dynamic_cast<TCompositionAffichage*>(moteur->GetCompositionAffichage()) : nullptr;
    const bool sms = AGenre == TypePublipostageIdentite::SMS;
    // The same flag picks the test and the action, so an SMS request is never served by the letter
    // action: if only letters are possible, it goes on to the message.
    if (composition && (sms ? composition->PublipostageSMS() : composition->PublipostageCourrier())) {
        (void)(sms ? composition->TraitementPublipostageSMS() : composition->TraitementPublipostageCourrier());
        return;
    }
    (void)OzmMessage(true,
                     AGenre == TypePublipostageIdentite::SMS
                         ? TxtOuDefaut(u"EcrAffInfosIdentitePublipostageSMSIndisponible",
                                       QStringLiteral("L'envoi de SMS n'est pas encore disponible dans cette version "
                                                      "d'Orvanel."))
                         : TxtOuDefaut(u"EcrAffInfosIdentitePublipostageCourrierIndisponible",
                                       QStringLiteral("L'envoi de courriers n'est pas encore disponible dans cette "
                                                      "version d'Orvanel.")),
                     QString(), TOzMMsgDlgType::MDTInformation, MDBOK);
}

bool TMondeIdentiteProfesseurProgramme::DroitModification()
{
    return DroitUtilisateurModificationDeProf(FBase);
}

bool TMondeIdentiteProfesseurProgramme::EnvoiSMSDisponible()
{
    // Without user settings a default-constructed domain is passed in place of the display weeks.
    return EnvoiSMSDisponibleProgramme(FBase, FParametres ? FParametres->DomaineAffichage() : TypeDomaine{}, true, true);
}

// The teachers list's selection (its list's own when it shows one), the current teacher first.
std::vector<uint32_t> TMondeIdentiteProfesseurProgramme::ProfesseursSelectionnes()
{
    const TypeInfosListe& entree = InfosListes()[size_t(TypeGenreListe::GL_Professeur)];
    const TEMPLATE_ENSEMBLE<uint32_t> selection = SelectionDeLEntree(entree);
    // The list's rows are relations: each one stands for its teacher (a number that is no
    // relation is taken as the teacher himself).
    std::vector<uint32_t> numeros;
    for (const uint32_t n : selection) {
        // Despite its name, this variable holds the resource found behind the relation, or 0 when
        // n is no relation.
        const uint32_t relation = TRelationRessources::NumeroRessourceExistanteDeRelation(FBase, n);
        const uint32_t professeur = relation != 0 ? relation : n;
        // Several rows can stand for one teacher, who is kept once, at the place of his first row.
        // If rows 21 and 22 both lead to teacher 5 and row 9 is no relation, the result is 5, 9.
        if (std::find(numeros.begin(), numeros.end(), professeur) == numeros.end())
            numeros.push_back(professeur);
    }
    const uint32_t courant = entree.NoElementSelectionne;
    // The rotation brings the current teacher to the front and leaves the others in their order:
    // 5, 8, 9 with 9 current becomes 9, 5, 8. A current number that is not among the selected
    // teachers is left out, unless the selection is empty; it then becomes the only entry.
    const auto c = std::find(numeros.begin(), numeros.end(), courant);
    if (c != numeros.end())
        std::rotate(numeros.begin(), c, c + 1);
    else if (numeros.empty() && courant != 0)
        numeros.push_back(courant);
    return numeros;
}

QString TMondeIdentiteProfesseurProgramme::NomProfesseur(uint32_t ANumero)
{
    return NomCompletRessource(FBase, ANumero, false, true);
}

TStatut TMondeIdentiteProfesseurProgramme::ModifierReceptionSMS(uint32_t ANumero, bool AValeur)
{
    return ModifierReceptionSMSViaService(FBase, ANumero, AValeur);
}

TStatut TMondeIdentiteProfesseurProgramme::ModifierReceptionEMAIL(uint32_t ANumero, bool AValeur)
{
    return ModifierReceptionEMAILViaService(FBase, ANumero, AValeur);
}

// The screen tells the messages with its own title.
TStatut TMondeIdentiteProfesseurProgramme::ModifierReceptionSMSTableau(const std::vector<uint32_t>& AProfesseurs,
                                                                       bool AValeur)
{
    return ModifierReceptionSMSTableauViaService(FBase, AProfesseurs, AValeur);
}

void TMondeIdentiteProfesseurProgramme::EditerIdentite()
{
    // The dialog is given this world to work on and is gone when the call returns; its result is
    // dropped.
    TFicheAffichageInfosProfIdentEdition dialogue(*this);
    (void)dialogue.Executer();
}

bool TMondeIdentiteProfesseurProgramme::LireProfesseur(uint32_t ANumero, TypeRessource& AProfesseur)
{
    // The resource table holds more than teachers, so the kind is checked after the read. For
    // another kind of resource the answer is false although AProfesseur has already been handed to
    // the read, so callers must go by the result and not by the record.
    return ANumero != 0 && FBase.XiRessource() && FBase.XiRessource()->TryGet(ANumero, AProfesseur) &&
           AProfesseur.Genre == TypeGenreRessource::Professeur;
}

// Sends only the field named by AChamp, read from the edited copy ACopie. Success gives an empty
// answer; a failure becomes either missing rights, without a text, or Autre with the reason given.
TReponseChampIdentite TMondeIdentiteProfesseurProgramme::ModifierChamp(uint32_t ANumero,
                                                                       TypeChampIdentiteProfesseur AChamp,
                                                                       const TypeRessource& ACopie)
{
    using C = TypeChampIdentiteProfesseur;
    const TypeAdresse& a = ACopie.Adresse;
    // The type is TStatutRefus, not the plain TStatut used for students, because EstPourDroits is
    // asked of it below.
    TStatutRefus ok;
    switch (AChamp) {
    case C::Nom: ok = ModifierNomRessourceViaService(FBase, ANumero, ACopie.Nom); break;
    case C::Prenom: ok = ModifierPrenomViaService(FBase, ANumero, ACopie.Prenom); break;
    case C::NomJF: ok = ModifierNomJFViaService(FBase, ANumero, ACopie.NomJF); break;
    case C::Civilite: ok = ModifierCiviliteViaService(FBase, ANumero, ACopie.NumeroCivilite); break;
    case C::Email: ok = ModifierEmailViaService(FBase, ANumero, ACopie.Email); break;
    case C::DateNaissance: ok = ModifierDateViaService(FBase, ANumero, ACopie.InfoNaissance.Date); break;
    case C::Adresse1: ok = ModifierAdresse1ViaService(FBase, ANumero, a.Adresse1); break;
    case C::Adresse2: ok = ModifierAdresse2ViaService(FBase, ANumero, a.Adresse2); break;
    case C::Adresse3: ok = ModifierAdresse3ViaService(FBase, ANumero, a.Adresse3); break;
    case C::Adresse4: ok = ModifierAdresse4ViaService(FBase, ANumero, a.Adresse4); break;
    case C::CodePostal: ok = ModifierCodePostalViaService(FBase, ANumero, a.CodePostal); break;
    case C::TelephoneFixe: ok = ModifierTelephoneFixeViaService(FBase, ANumero, ACopie.Telephone.Fixe); break;
    // For a teacher this is the country of the address. The function of like name for students
    // takes the nationality instead, so the two can't be matched by name.
    case C::Pays: ok = ModifierPaysViaService(FBase, ANumero, a.NumeroPays); break;
    case C::TelephonePortable:
        ok = ModifierTelephonePortableViaService(FBase, ANumero, ACopie.Telephone.Portable.Numero);
        break;
    case C::IndicatifPortable:
        ok = ModifierTelephonePortableIndicatifViaService(FBase, ANumero, ACopie.Telephone.Portable.Indicatif);
        break;
    // The two reception fields are worked out from the whole copy by helper functions, where the
    // other cases pass a field as it stands.
    case C::ReceptionSMS: ok = ModifierReceptionSMSViaService(FBase, ANumero, ReceptionSMSEnvoyee(ACopie)); break;
    case C::ReceptionEMAIL: ok = ModifierReceptionEMAILViaService(FBase, ANumero, ReceptionEMAILEnvoyee(ACopie)); break;
    case C::Ville: ok = ModifierVilleViaService(FBase, ANumero, a.Ville); break;
    case C::Province: ok = ModifierProvinceViaService(FBase, ANumero, a.NumeroProvince); break;
    }
    if (ok)
        return {};
    // The name wrapper tells a refusal for lack of rights; the other changes ask the same right.
    // The summary's own line tells that refusal, so its reason is not kept; nor is the text of a
    // failure that gave no reason, which adds nothing to the summary's "refused" line.
    if ((AChamp == C::Nom && ok.EstPourDroits()) || !DroitModification())
        return {TypeRefusIdentite::DroitsInsuffisants, {}};
    // Reached only when the user has the right to change teachers. A refused town, for example,
    // gives Autre with its reason here, but DroitsInsuffisants above when that right is missing.
    return {TypeRefusIdentite::Autre, RaisonDonnee(ok, services::MsgEchecServiceSansRaison())};
}

} // namespace orv
