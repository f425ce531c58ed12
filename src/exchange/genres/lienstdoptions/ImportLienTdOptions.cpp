/*
 * Links two TDs or options of one promotion for each line of the source. PreparerImport keeps the
 * creation mode, InitialiserImport removes the old links at once in a total replacement, and
 * ValiderTuple finds or creates the two parts and links them. In a partial replacement Rencontrer
 * removes the old links of a promotion the first time a line meets it, so it has to run before the
 * line's own link is added. The set of promotions already met lasts for the whole run and is
 * emptied at the start of the next.
 */
#include "exchange/genres/lienstdoptions/ImportLienTdOptions.h"

#include "data/acces/ServiceRessource.h"
#include "domain/ressources/Ressource.h"
#include "exchange/champs/ChampImportString.h"
#include "exchange/genres/lienstdoptions/Messages.h"
#include "exchange/moteur/CorrespondanceImport.h"
#include "exchange/ov/base/ClesRapportOV.h"
#include "exchange/ov/base/OptionsFormatImportOV.h"
#include "exchange/ov/recherche/RechercheDiplomes.h"
#include "exchange/ov/recherche/ReponseRecherche.h"
#include "exchange/ov/recherche/RessourcesParIdentifiant.h"
#include "platform/rtl/StatutException.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesClasses.h"

namespace orv {

ORV_META_CLASSE_DEFINIE(TImportLienTdOptions, TImportOV)

namespace {

// Turns what the service raises into a failed status, so that a refused call can refuse one line
// instead of ending the import. Whatever AAppel returns is dropped.
template <class F>
TStatut Appeler(F&& AAppel)
{
    return StatutDeAppel(MsgEchecSansRaison(), [&] {
        AAppel();
        return TStatut::Succes();
    });
}

// Neither the name nor the code of the article is the line's (a value not given contradicts
// nothing).
bool Contredit(const TypeRessource& AArticle, const QString& ANom, const QString& ACode)
{
    // Both must differ: for a line "G2", "A", the article "G1" of code "A" is accepted and "G1" of
    // code "B" is contradicted. Without a name on the line, the code alone contradicts nothing.
    return !ANom.isEmpty() && AArticle.Nom != ANom && AArticle.Code != ACode;
}

} // namespace

TImportLienTdOptions::TImportLienTdOptions() = default;

TImportLienTdOptions::~TImportLienTdOptions() = default;

void TImportLienTdOptions::DeclarerChamps()
{
    TImportOV::DeclarerChamps();
    // Keeps a plain pointer in the member and returns the owner, which goes into the composite;
    // the pointer is set inside the call, so the order in which arguments are evaluated does not
    // matter.
    const auto texte = [](TChampImportString*& AChamp, const char* ANom, int32_t ALongueur) {
        Possede<TChampImportString> c = Creer<TChampImportString>(QString::fromLatin1(ANom), false, ALongueur);
        AChamp = c.get();
        return c;
    };
    // An article is given by its code and, mandatory, its identifier or its name. The promotion
    // is needed only for a part the line does not name by its identifier: its group is optional
    // and the line refused when that part wants it and it is missing.
    const auto article = [&](const char* AGroupe, const char* ACle, TChampImportString*& ACode, const char* ANomCode,
                             TChampImportString*& AId, const char* ANomId, TChampImportString*& ANom,
                             const char* ANomNom, bool AObligatoire) {
        // Two levels: the code stands beside a mandatory key, itself made of the identifier and
        // the name. For the first part that is "PART1_CODE" with "PART1_CLE", which holds
        // "PART1_ID" and "PART1_NOM".
        AjouterChamp(TChampImportExport::CreateComposite(
            QString::fromLatin1(AGroupe),
            ListeChamps(texte(ACode, ANomCode, 16),
                        TChampImportExport::CreateComposite(QString::fromLatin1(ACle),
                                                            ListeChamps(texte(AId, ANomId, 80), texte(ANom, ANomNom, 30)),
                                                            true)),
            AObligatoire));
    };
    article("PROMOTION", "PROMO_CLE", FPromoCode, "PROMO_CODE", FPromoId, "PROMO_ID", FPromoNom, "PROMO_NOM", false);
    // The partition is a field of its own, outside the part's group, and may be absent:
    // PartieDansPromotion then takes the part for an option.
    AjouterChamp(texte(FPartie1.Partition, "PARTITION1", 30));
    article("PARTIE1", "PART1_CLE", FPartie1.Code, "PART1_CODE", FPartie1.Id, "PART1_ID", FPartie1.Nom, "PART1_NOM", true);
    AjouterChamp(texte(FPartie2.Partition, "PARTITION2", 30));
    article("PARTIE2", "PART2_CLE", FPartie2.Code, "PART2_CODE", FPartie2.Id, "PART2_ID", FPartie2.Nom, "PART2_NOM", true);
}

void TImportLienTdOptions::PreparerImport(const TOptionsFormatImportExport& AOptions)
{
    TImportOV::PreparerImport(AOptions);
    // Options of another type leave the mode as it was. InitialiserImport and Rencontrer both read
    // it, so it has to be set before they run.
    if (const auto* options = dynamic_cast<const TOptionsFormatImportOV*>(&AOptions))
        FModeCreationLiensImports = options->ModeCreationImport();
}

// The result is ignored: a deletion that fails neither stops the import nor refuses a line.
void TImportLienTdOptions::SupprimerLiens(uint32_t ARessource)
{
    IPtr<IServiceRessource> service = DonnerServiceRessource(Base().ListeProxies());
    (void)Appeler([&] { (void)service->SupprimerTousLesLiens(ARessource, true, TypeOptionOperationTableau::OOT_ContinuerSiErreur); });
}

void TImportLienTdOptions::InitialiserImport(TCorrespondanceImport& ACorrespondance)
{
    TImportOV::InitialiserImport(ACorrespondance);
    // Without this, a second run would take the promotions of the first as already met and keep
    // their old links in a partial replacement.
    FTableClassesTraitees.clear();
    // Only a total replacement deletes here, before the first line is read, and a simulation
    // deletes nothing.
    if (FModeCreationLiensImports != TypeModeCreationImport::mciRemplacementTotal || EnSimulation())
        return;
    TXiRessource* ressources = Base().XiRessource();
    for (const TypeGenreRessource genre : {TypeGenreRessource::Classe, TypeGenreRessource::TD, TypeGenreRessource::Option}) {
        // Only the kind is filled in, the first key of the index.
        TypeRessource masque;
        masque.Genre = genre;
        for (const uint32_t n : ressources->FIndexParGenreEtNomEtPrenomEtCode->TrouverNumeros(masque, 1))
            SupprimerLiens(n);
    }
}

void TImportLienTdOptions::ValiderEtTransfererImport(TCorrespondanceImport&, const TypeHandlerImportExport&) {}

// Returns the trimmed value, or an empty text when the field is not in the correspondence or not
// filled; the callers take empty as "not given".
QString TImportLienTdOptions::Donne(const TChampImportString* AChamp) const
{
    if (AChamp == nullptr || FCorrespondance == nullptr || !FCorrespondance->ConcerneChamp(AChamp) ||
        !AChamp->ValeurEstRenseignee())
        return {};
    return AChamp->Val().trimmed();
}

void TImportLienTdOptions::Rencontrer(uint32_t APromotion)
{
    // The insertion is also the test: it fails for a promotion already in the set. If two lines
    // link parts of 6A, the first removes the old links and the second returns here, which keeps
    // the link the first has just added.
    if (APromotion == 0 || !FTableClassesTraitees.insert(APromotion).second)
        return;
    if (FModeCreationLiensImports != TypeModeCreationImport::mciRemplacementPartiel)
        return;
    // The links of the promotion's TDs and options go first, then those of the promotion itself.
    for (const uint32_t partie : Base().RequetesClasses()->ListeTdsOptionsDeClasseNumero(APromotion))
        SupprimerLiens(partie);
    SupprimerLiens(APromotion);
}

// False only when the identifier names a part the line contradicts. No identifier, or an unknown
// one, gives true with APartie at 0, which sends the caller to search in the promotion.
bool TImportLienTdOptions::PartieParIdentifiant(const TChampsPartie& AChamps, uint32_t& APartie) const
{
    APartie = 0;
    const QString id = Donne(AChamps.Id);
    if (id.isEmpty())
        return true;
    TypeRessource partie;
    APartie = TrouverTDOuOptionParIdentifiant(Base(), id, &partie);
    return APartie == 0 || !Contredit(partie, Donne(AChamps.Nom), Donne(AChamps.Code));
}

TStatutOu<uint32_t> TImportLienTdOptions::PartieDansPromotion(const TChampsPartie& AChamps, uint32_t APromotion)
{
    // The stored name and code of the promotion are used for the search, not the line's, which may
    // have given only its identifier.
    TypeRessource promotion;
    if (!Base().XiRessource()->TryGet(APromotion, promotion))
        return TStatut::Echec(MsgEchecSansRaison());
    const QString partition = Donne(AChamps.Partition);
    // The partition decides the kind: with one the part is a TD in it, without one an option.
    const TypeReponseDiplome r =
        TrouverOuCreerDiplome(Contexte(), partition.isEmpty() ? TypeGenreRessource::Option : TypeGenreRessource::TD,
                              promotion.Nom, promotion.Code, partition, Donne(AChamps.Nom), Donne(AChamps.Code));
    // Counted before the result is tested, so a partition created is reported even when its part
    // could not be.
    CompterCreation(r.Partition.CleRapport, r.Partition.Cree);
    CompterCreation(r.Partie.CleRapport, r.Partie.Cree);
    if (r.Numero == 0)
        return r.Statut ? TStatut::Echec(MsgEchecSansRaison()) : r.Statut;
    // The line's identifier was not found in the base, or this method would not be called for the
    // part; it is now given to the part, replacing any other it had.
    const QString id = Donne(AChamps.Id);
    if (!id.isEmpty()) {
        TypeRessource partie;
        if (Base().XiRessource()->TryGet(r.Numero, partie) && partie.Identifiant != id) {
            IPtr<IServiceRessource> service = DonnerServiceRessource(Base().ListeProxies());
            if (TStatut s = Appeler([&] { service->ModifierIdentifiant(r.Numero, id); }); !s)
                return s;
        }
    }
    return r.Numero;
}

bool TImportLienTdOptions::ValiderTuple(int32_t ANumeroLigne, TCorrespondanceImport& ACorrespondance,
                                        const TypeHandlerImportExport& AHandlerErreur)
{
    // Nothing is looked up in a simulation, since the searches below may create articles and
    // delete links.
    if (EnSimulation())
        return true;
    FCorrespondance = &ACorrespondance;
    TRequetesClasses* classes = Base().RequetesClasses();
    const auto refuser = [&](const QString& ARaison) {
        return RefuserLigne(CodeImportLienTdOptionRefuse, ARaison, ANumeroLigne, AHandlerErreur);
    };

    // 1-2. The parts the line names by identifier, and their promotions met.
    uint32_t parties[2] = {0, 0};
    // The same order as the numbers above, so index i means the same part in both arrays.
    const TChampsPartie* champs[2] = {&FPartie1, &FPartie2};
    for (int i = 0; i < 2; ++i) {
        if (!PartieParIdentifiant(*champs[i], parties[i]))
            return refuser(LoadResString(GenresLiensTDOptions_RS_PartieContredite).arg(Donne(champs[i]->Id)));
        // Done as soon as the part is known, so that in a partial replacement the old links are
        // gone before the new one is added. A promotion number of 0 is ignored.
        if (parties[i] != 0)
            Rencontrer(classes->NumeroMere(parties[i]));
    }

    // 3. The promotion, for a part still missing, then the missing parts in it.
    if (parties[0] == 0 || parties[1] == 0) {
        const QString id = Donne(FPromoId), nom = Donne(FPromoNom), code = Donne(FPromoCode);
        uint32_t promotion = 0;
        TypeRessource trouvee;
        // An identifier that is found settles the matter: if the article contradicts the line, the
        // line is refused and its name is not tried. Only an unknown or missing identifier leads
        // to the search by name, which may create the promotion.
        if (!id.isEmpty() && (promotion = TrouverPromotionParIdentifiant(Base(), id, &trouvee)) != 0) {
            if (Contredit(trouvee, nom, code))
                promotion = 0;
        } else if (!nom.isEmpty()) {
            const TypeReponseDiplome r = TrouverOuCreerDiplome(Contexte(), TypeGenreRessource::Classe, nom, code, {}, {}, {});
            CompterCreation(r.Promotion.CleRapport, r.Promotion.Cree);
            promotion = r.Numero;
        }
        if (promotion == 0)
            return refuser(LoadResString(GenresLiensTDOptions_RS_PromotionIntrouvable));
        // Does nothing if this promotion was already met through the other part.
        Rencontrer(promotion);
        for (int i = 0; i < 2; ++i) {
            if (parties[i] != 0)
                continue;
            const TStatutOu<uint32_t> partie = PartieDansPromotion(*champs[i], promotion);
            if (!partie) {
                // The message names the part by its name, or by its identifier when the line gives
                // no name.
                const QString nomPartie = Donne(champs[i]->Nom).isEmpty() ? Donne(champs[i]->Id) : Donne(champs[i]->Nom);
                return refuser(LoadResString(GenresLiensTDOptions_RS_PartieIntrouvable).arg(nomPartie, partie.Message()));
            }
            parties[i] = partie.Valeur();
        }
    }

    // 4. The link, only within one promotion.
    if (classes->NumeroMere(parties[0]) != classes->NumeroMere(parties[1]))
        return true;
    // Both numbers are non-zero by now, as a part that could not be found or created has refused
    // the line. Parts of two different promotions have already left with the line accepted,
    // nothing linked and nothing counted.
    uint32_t cree = 0;
    IPtr<IServiceRessource> service = DonnerServiceRessource(Base().ListeProxies());
    if (const TStatut s = Appeler([&] { service->AjouterLien(parties[0], parties[1], false, cree); }); !s)
        return refuser(LoadResString(GenresLiensTDOptions_RS_LienRefuse).arg(s.Message()));
    // Passes on whether the service reported a new link, so that only a real creation is counted
    // as one.
    CompterCreation(cles_rapport::LienTDOption, cree != 0, true);
    return true;
}

} // namespace orv
