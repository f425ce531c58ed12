/*
 * Holds the mail side of the print options: who has a usable address, whether a resource must be
 * processed for a given target, which texts each kind of recipient gets, and how all this is
 * stored. The free functions look up addresses and names in the base and give an empty result for
 * number 0 or an unknown record, so callers need no check of their own. RessourceATraiter builds
 * on them to split resources between mail and paper. Texts are indexed by kind of recipient, and
 * that order also decides which texts are displayed. Available kinds must be set before the
 * properties are read or written, as both depend on them.
 */
#include "printing/cibleemail/OptionsEmailOV.h"

#include "core/proprietes/Proprietes.h"
#include "domain/eleves/Eleve.h"
#include "domain/ressources/Ressource.h"
#include "printing/options/ProprietesOptions.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationEleveResponsable.h"
#include "timetable/tables/RelationRessourceEleve.h"
#include "timetable/tables/Responsable.h"

namespace orv {

namespace {

using G = TypeGenreRessourceGrilleImp;

// LireProps only tests this key for existence, to know whether any mail options were stored. These
// strings are the stored names, so changing one makes the values already saved under it
// unreachable.
const QString CleRacine = QStringLiteral("OptionsEMail");
const QString CleDirect = QStringLiteral("OptionsEMail.AdressesDestinataires.Direct");
const QString CleEnCopie = QStringLiteral("OptionsEMail.AdressesDestinataires.EnCopie");
const QString CleEnCopieCachee = QStringLiteral("OptionsEMail.AdressesDestinataires.EnCopieCachee");
const QString CleDestinataires = QStringLiteral("OptionsEMail.Destinataires");
const QString CleMode = QStringLiteral("OptionsEMail.Mode");
const QString CleTexteImpression = QStringLiteral("OptionsEMail.TexteImpression");

// The sub-tree of each kind's texts, in the order of TypeEmailDestinataireImp.
const QString& CleTextes(TypeEmailDestinataireImp ADest)
{
    // Indexed directly by the kind, so the entries must keep the order of the enumeration; a swap
    // would silently read one kind's texts as another's.
    static const std::array<QString, NombreTypesDestinataire> cles{
        QStringLiteral("OptionsEMail.DestinataireEleve"), QStringLiteral("OptionsEMail.DestinataireProfesseur"),
        QStringLiteral("OptionsEMail.DestinataireResponsableSalle"),
        QStringLiteral("OptionsEMail.DestinataireResponsableEtudiant"), QStringLiteral("OptionsEMail.DestinataireAutre")};
    return cles[ADest];
}

// The space is added only with a first name, so "Durand" alone gets no trailing blank, while
// "Durand" and "Paul" give "Durand Paul".
QString NomPrenomOptions(const QString& ANom, const QString& APrenom)
{
    return APrenom.isEmpty() ? ANom : ANom + u' ' + APrenom;
}

bool EstPromotionOptions(G AGenre)
{
    return AGenre == G::ClasseImp || AGenre == G::TDImp || AGenre == G::OptionImp;
}

// An empty name for a missing resource makes its tag vanish from the text instead of staying
// visible in the mail. The first name is added for teachers only.
QString NomRessource(const TBaseXiOV& ABase, uint32_t ARessource)
{
    if (ARessource == 0 || !ABase.XiRessource()->Existe(ARessource))
        return {};
    const TypeRessource r = ABase.XiRessource()->Get(ARessource);
    return r.Genre == TypeGenreRessource::Professeur ? NomPrenomOptions(r.Nom, r.Prenom) : r.Nom;
}

QString NomEleve(const TBaseXiOV& ABase, uint32_t AEleve)
{
    if (AEleve == 0 || !ABase.XiEleve()->Existe(AEleve))
        return {};
    const TypeEleve e = ABase.XiEleve()->Get(AEleve);
    return NomPrenomOptions(e.Nom, e.Prenom);
}

// The class of the student (else his first half-group or option).
QString NomPromotionEleve(const TBaseXiOV& ABase, uint32_t AEleve)
{
    // A student can belong to several groups. The first class found wins wherever it stands in the
    // list; without one the first entry is taken, and without any group the name is empty.
    const std::vector<uint32_t> promotions = ABase.XiRelationRessourceEleve()->NumerosArticlesClassesTdsEtOptionsDEleveNumero(AEleve);
    for (const uint32_t p : promotions)
        if (ABase.XiRessource()->Existe(p) && ABase.XiRessource()->GenreRessourceNumero(p) == TypeGenreRessource::Classe)
            return NomRessource(ABase, p);
    return promotions.empty() ? QString() : NomRessource(ABase, promotions.front());
}

// The text is taken by value, so the caller's copy is untouched. Every occurrence of the tag is
// replaced, and an empty value erases it.
QString Remplacer(QString ATexte, TypeImpBalise ABalise, const QString& AValeur)
{
    return ATexte.replace(TImpBalise::GetTexteBaliseType(ABalise), AValeur);
}

} // namespace

// The first two targets are exact opposites: any address suits either mail or the paper meant for
// people without mail, never both. Plain printing gives false here because addresses do not matter
// to it; RessourceATraiter accepts it before calling this.
bool AdresseConvient(const QString& AAdresse, TypeCibleEmail ACibleEmail)
{
    switch (ACibleEmail) {
    case TypeCibleEmail::impCiblePourEmail:
        return !AAdresse.trimmed().isEmpty();
    case TypeCibleEmail::impCiblePourImpressionMail:
        return AAdresse.trimmed().isEmpty();
    case TypeCibleEmail::impCiblePourImpression:
        break;
    }
    return false;
}

QString AdresseEmailProfesseur(const TBaseXiOV& ABase, uint32_t AProfesseur)
{
    if (AProfesseur == 0 || !ABase.XiRessource()->Existe(AProfesseur))
        return {};
    return ABase.XiRessource()->Get(AProfesseur).Email.trimmed();
}

QString AdresseEmailEleve(const TBaseXiOV& ABase, uint32_t AEleve)
{
    if (AEleve == 0 || !ABase.XiEleve()->Existe(AEleve))
        return {};
    return ABase.XiEleve()->Get(AEleve).Email.trimmed();
}

// Reads the address of the people responsible for the room, not the resource's own Email field.
QString AdressesEmailSalle(const TBaseXiOV& ABase, uint32_t ASalle)
{
    if (ASalle == 0 || !ABase.XiRessource()->Existe(ASalle))
        return {};
    return ABase.XiRessource()->Get(ASalle).EmailResponsable.trimmed();
}

// Keeps the order of the relation and drops a person who no longer exists, does not receive
// information, or has only a blank address.
std::vector<TypeParentDestinataire> ParentsDestinataires(const TBaseXiOV& ABase, uint32_t AEleve)
{
    std::vector<TypeParentDestinataire> parents;
    if (AEleve == 0)
        return parents;
    for (const uint32_t n : ABase.XiRelationEleveResponsable()->NumerosResponsablesDEleveNumero(AEleve)) {
        if (!ABase.XiResponsable()->Existe(n))
            continue;
        const TypeResponsable r = ABase.XiResponsable()->Get(n);
        if (r.DestinataireEnvoiInfo && !r.EMail.trimmed().isEmpty())
            parents.push_back({r.Prenoms, r.Nom, r.EMail.trimmed()});
    }
    return parents;
}

// Unlike ParentsDestinataires, this does not look at the address, so the count can be larger than
// that list: two parents who receive information, one without an address, count as 2 here and give
// one entry there.
int32_t NombreParentsDestinataires(const TBaseXiOV& ABase, uint32_t AEleve)
{
    int32_t n = 0;
    if (AEleve == 0)
        return n;
    for (const uint32_t p : ABase.XiRelationEleveResponsable()->NumerosResponsablesDEleveNumero(AEleve))
        if (ABase.XiResponsable()->Existe(p) && ABase.XiResponsable()->Get(p).DestinataireEnvoiInfo)
            ++n;
    return n;
}

TOptionsEmailOV::TOptionsEmailOV(const IImprimantes& AImprimantes) : TOptionsCibleEmail(AImprimantes) {}

int32_t TOptionsEmailOV::NombreDestinatairesDisponibles() const
{
    int32_t n = 0;
    for (int32_t d = 0; d < NombreTypesDestinataire; ++d)
        if (DestinataireDisponible(TypeEmailDestinataireImp(d)))
            ++n;
    return n;
}

// Replaces the three texts together, so an empty argument clears the text it stands for.
void TOptionsEmailOV::SetTextesDeDestinataire(TypeEmailDestinataireImp ADest, const QString& AObjet,
                                              const QString& AContenu, const QString& ANomImprimable)
{
    FEmailContenu[ADest] = {AObjet, AContenu, ANomImprimable};
}

// Touches the subject alone, for every kind, including those not available; contents and document
// names keep their differences.
void TOptionsEmailOV::SetObjetTousDestinataires(const QString& AObjet)
{
    for (TypeTextesMail& t : FEmailContenu)
        t.Objet = AObjet;
}

void TOptionsEmailOV::SetContenuTousDestinataires(const QString& AContenu)
{
    for (TypeTextesMail& t : FEmailContenu)
        t.Contenu = AContenu;
}

// Falls back in steps: the first chosen kind, else the first available one, else the teacher, so
// there is always something to show. With students and teachers both chosen, the students' texts
// are returned, as their kind comes first. The result refers to the stored texts and changes with
// them.
const TOptionsEmailOV::TypeTextesMail& TOptionsEmailOV::TextesAffiches() const
{
    for (int32_t d = 0; d < NombreTypesDestinataire; ++d)
        if (AvecDestinataire(TypeEmailDestinataireImp(d)))
            return FEmailContenu[size_t(d)];
    for (int32_t d = 0; d < NombreTypesDestinataire; ++d)
        if (DestinataireDisponible(TypeEmailDestinataireImp(d)))
            return FEmailContenu[size_t(d)];
    return FEmailContenu[impDestProfesseur];
}

// The fields are trimmed first, so one holding only spaces counts as empty.
bool TOptionsEmailOV::AvecAutresAdresses() const
{
    for (const QString& a : FTabDestinatairesParTypeDest)
        if (!a.trimmed().isEmpty())
            return true;
    return false;
}

// The tests go from the general to the particular: mode and target can settle the answer alone,
// and only then are the addresses of the resource's recipients looked up.
bool TOptionsEmailOV::RessourceATraiter(const TBaseXiOV& ABase, uint32_t ANumeroRessource,
                                        TypeGenreRessourceGrilleImp AGenreRessource, TypeCibleEmail ACibleEmail) const
{
    if (ACibleEmail == TypeCibleEmail::impCiblePourImpressionMail) {
        // Other addresses belong to no resource, so when they are the only recipients nobody is
        // left to be given paper.
        if (Destinataires == BitDestinataire(impDestAutre))
            return false;
        // This mode prints for everyone, with or without an address, while impMail prints for
        // nobody. Any other mode goes on to the switch, which keeps those without an address.
        if (Mode == TypeModeEmail::impImprimerDoubleMail)
            return true;
        if (Mode == TypeModeEmail::impMail)
            return false;
    }
    if (ACibleEmail == TypeCibleEmail::impCiblePourImpression)
        return true;
    // Other addresses receive the documents of each resource, so its own recipients need no
    // address for it to be processed.
    if (ACibleEmail == TypeCibleEmail::impCiblePourEmail && AvecDestinataire(impDestAutre))
        return true;
    switch (AGenreRessource) {
    case G::ProfesseurImp:
        return AdresseConvient(AdresseEmailProfesseur(ABase, ANumeroRessource), ACibleEmail);
    case G::ClasseImp:
    case G::TDImp:
    case G::OptionImp: {
        // One matching person is enough. A class with one teacher who has an address and one who
        // has none is therefore processed for mail and also for the paper that completes it.
        if (AvecDestinataire(impDestProfesseur))
            if (const auto it = TableRessourceProfsSelectionnes.find(ANumeroRessource); it != TableRessourceProfsSelectionnes.end())
                for (const uint32_t p : it->second)
                    if (AdresseConvient(AdresseEmailProfesseur(ABase, p), ACibleEmail))
                        return true;
        if (AvecDestinataire(impDestEleve))
            if (const auto it = TableRessourceEleves.find(ANumeroRessource); it != TableRessourceEleves.end())
                for (const uint32_t e : it->second)
                    if (AdresseConvient(AdresseEmailEleve(ABase, e), ACibleEmail))
                        return true;
        return false;
    }
    case G::SalleImp:
        return AdresseConvient(AdressesEmailSalle(ABase, ANumeroRessource), ACibleEmail);
    case G::EleveImp:
        if (AdresseConvient(AdresseEmailEleve(ABase, ANumeroRessource), ACibleEmail))
            return true;
        // Reached when the student's own address does not suit the target; a parent who receives
        // information is then enough.
        return AvecDestinataire(impDestResponsableEtudiant) && NombreParentsDestinataires(ABase, ANumeroRessource) > 0;
    default:
        return false;
    }
}

QString TOptionsEmailOV::RemplacerBalises(const TBaseXiOV& ABase, const QString& ATexte,
                                          const std::vector<std::pair<uint32_t, TypeGenreRessourceGrilleImp>>& ATabRessSubstitut)
{
    QString resultat = ATexte;
    // Pairs apply in turn to the same text, so order matters. The first pair of a kind uses up its
    // tags: with Durand then Martin as teachers, every teacher tag becomes Durand.
    for (const auto& [ressource, genre] : ATabRessSubstitut) {
        if (genre == G::ProfesseurImp)
            resultat = Remplacer(resultat, TypeImpBalise::BaliseImpNomProfesseur, NomRessource(ABase, ressource));
        else if (EstPromotionOptions(genre))
            resultat = Remplacer(resultat, TypeImpBalise::BaliseImpNomDiplomeTDOption, NomRessource(ABase, ressource));
        else if (genre == G::SalleImp)
            resultat = Remplacer(resultat, TypeImpBalise::BaliseImpNomSalle, NomRessource(ABase, ressource));
        else if (genre == G::EleveImp) {
            resultat = Remplacer(resultat, TypeImpBalise::BaliseImpNomEleve, NomEleve(ABase, ressource));
            // A student also fills the class tag, with his own class. If a class pair comes
            // earlier in the list, its name has already taken the tag's place.
            resultat = Remplacer(resultat, TypeImpBalise::BaliseImpNomDiplomeTDOption, NomPromotionEleve(ABase, ressource));
        }
    }
    return resultat;
}

void TOptionsEmailOV::LireProps(const TProprietes& AProps)
{
    TOptionsCibleEmail::LireProps(AProps);
    // Without stored mail options the current values stay as they are.
    if (!AProps.ProprieteExiste(CleRacine))
        return;
    LireOptionImp(AProps, CleDirect, FTabDestinatairesParTypeDest[0]);
    LireOptionImp(AProps, CleEnCopie, FTabDestinatairesParTypeDest[1]);
    LireOptionImp(AProps, CleEnCopieCachee, FTabDestinatairesParTypeDest[2]);
    if (AProps.ProprieteExiste(CleDestinataires)) {
        // Starts from the current choice and goes back through SetDestinataires, so the stored
        // number is never written straight into the field.
        int32_t destinataires = Destinataires;
        LireOptionImp(AProps, CleDestinataires, destinataires);
        SetDestinataires(TypeEmailDestinatairesImp(destinataires));
    }
    LireOrdinalImp(AProps, CleMode, Mode, TypeModeEmail::impImprimerDoubleMail);
    LireOptionImp(AProps, CleTexteImpression, TexteImpression);
    for (int32_t d = 0; d < NombreTypesDestinataire; ++d) {
        const auto dest = TypeEmailDestinataireImp(d);
        // Texts of a kind that is not available are left unread and keep their current values.
        // Only the subject and content are stored, not the printable document's name.
        if (!DestinataireDisponible(dest))
            continue;
        LireOptionImp(AProps, CleTextes(dest) + QStringLiteral(".Objet"), FEmailContenu[size_t(d)].Objet);
        LireOptionImp(AProps, CleTextes(dest) + QStringLiteral(".Contenu"), FEmailContenu[size_t(d)].Contenu);
    }
}

void TOptionsEmailOV::EcrireProps(TProprietes& AProps) const
{
    TOptionsCibleEmail::EcrireProps(AProps);
    // With no kind available nothing is written, so mail options already stored are not
    // overwritten by values that have no use here.
    if (DestinatairesDisponibles == 0)
        return;
    EcrireOptionImp(AProps, CleDirect, FTabDestinatairesParTypeDest[0]);
    EcrireOptionImp(AProps, CleEnCopie, FTabDestinatairesParTypeDest[1]);
    EcrireOptionImp(AProps, CleEnCopieCachee, FTabDestinatairesParTypeDest[2]);
    EcrireOptionImp(AProps, CleDestinataires, int32_t(Destinataires));
    EcrireOrdinalImp(AProps, CleMode, Mode);
    EcrireOptionImp(AProps, CleTexteImpression, TexteImpression);
    for (int32_t d = 0; d < NombreTypesDestinataire; ++d) {
        const auto dest = TypeEmailDestinataireImp(d);
        if (!DestinataireDisponible(dest))
            continue;
        // These keys must match those of LireProps letter for letter, or the texts would be saved
        // but never found again.
        EcrireOptionImp(AProps, CleTextes(dest) + QStringLiteral(".Objet"), FEmailContenu[size_t(d)].Objet);
        EcrireOptionImp(AProps, CleTextes(dest) + QStringLiteral(".Contenu"), FEmailContenu[size_t(d)].Contenu);
    }
}

} // namespace orv
