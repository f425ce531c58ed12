/*
 * Carries a course between its fields and its XML element and compares it with its counterpart.
 * LectureEcritureXML runs the same attribute calls in both directions, then hands the resource
 * children and the week texts to EcritureXML or LectureXML. On reading, document numbers are
 * translated into abstract numbers once the attributes are in, and the children go through
 * AjouterRessourceCours, which marks the resource that PositionEcrite puts first. CompareInfo
 * records differences through FCorrespondant and does not stop at the first one.
 */
#include "selftest/basexml/ConteneurCours.h"

#include "selftest/basexml/AttributsXML.h"
#include "selftest/basexml/CorrespondanceBaseXML.h"
#include "selftest/basexml/GenresConteneurs.h"
#include "selftest/basexml/Messages.h"

#include <QDomDocument>

#include <array>

namespace orv {

namespace {

// The position of a text is the value of its enumerator, so both tables must keep the order of
// their enums: "ver" at position 2 stands for Abs_Verouille. A reordered entry would change the
// meaning of existing documents.
constexpr std::array<const char*, 4> KTextesPlacement = {"nonplace", "place", "ver", "implacable"};
constexpr std::array<const char*, 5> KTextesVariabilite = {"fixe", "variable", "mobile", "cumulable", "fixmobile"};

// Compares exactly, case included, and turns the position found into the value: "mobile" is at
// position 2 and gives Abs_Mobile, while "Mobile" matches nothing and gives value 0, Abs_Fixe.
template <class E, size_t N>
E ValeurDeTexte(const std::array<const char*, N>& ATextes, const QString& ATexte)
{
    for (size_t i = 0; i < N; ++i)
        if (ATexte == QLatin1String(ATextes[i]))
            return E(i);
    return E(0);
}

QString S(const char* ATexte)
{
    return QString::fromLatin1(ATexte);
}

} // namespace

QString TexteTypePlacementAbs(TypePlacementAbs AValeur)
{
    return S(KTextesPlacement[size_t(AValeur)]);
}

TypePlacementAbs TypePlacementAbsDeTexte(const QString& ATexte)
{
    return ValeurDeTexte<TypePlacementAbs>(KTextesPlacement, ATexte);
}

QString TexteTypeVariabiliteAbs(TypeVariabiliteAbs AValeur)
{
    return S(KTextesVariabilite[size_t(AValeur)]);
}

TypeVariabiliteAbs TypeVariabiliteAbsDeTexte(const QString& ATexte)
{
    return ValeurDeTexte<TypeVariabiliteAbs>(KTextesVariabilite, ATexte);
}

// The three predicates split a variability into the flags the course service takes: Abs_Mobile
// sets this one and EstMobile, Abs_Cumulable sets all three, Abs_FixMobile only EstMobile, and
// Abs_Fixe none.
bool EstFractionnable(TypeVariabiliteAbs AValeur)
{
    return AValeur == TypeVariabiliteAbs::Abs_Variable || AValeur == TypeVariabiliteAbs::Abs_Mobile ||
           AValeur == TypeVariabiliteAbs::Abs_Cumulable;
}

bool EstMobile(TypeVariabiliteAbs AValeur)
{
    return AValeur == TypeVariabiliteAbs::Abs_Mobile || AValeur == TypeVariabiliteAbs::Abs_Cumulable ||
           AValeur == TypeVariabiliteAbs::Abs_FixMobile;
}

bool EstCumulable(TypeVariabiliteAbs AValeur)
{
    return AValeur == TypeVariabiliteAbs::Abs_Cumulable;
}

bool TConteneurCours::IsGenreRessource(const QString& AGenre)
{
    static const QStringList genres = {GenresBaseXML::Professeur(), GenresBaseXML::Salle(), GenresBaseXML::GroupeSalle(),
                                       GenresBaseXML::Classe(),     GenresBaseXML::Groupe(), GenresBaseXML::PartieDivision(),
                                       GenresBaseXML::TD(),         GenresBaseXML::Option()};
    return genres.contains(AGenre);
}

void TConteneurCours::AjouterRessourceCours(const QString& AGenre, uint32_t ANumero, uint32_t ANumeroRelation,
                                            uint32_t ANumeroBase, uint32_t AMatiere, uint32_t APonderation,
                                            uint32_t AAlternance, const TypeDomaine& ADomaine)
{
    TypeRessourceCours r;
    r.Numero = ANumero;
    r.Genre = AGenre;
    r.Domaine = ADomaine;
    r.Alternance = AAlternance;
    r.Ponderation = APonderation;
    r.Matiere = AMatiere;
    r.NumeroBase = ANumeroBase;
    r.NumeroRelation = ANumeroRelation;
    FTabRess.push_back(std::move(r));
    // Only the first whole-year resource is marked. The index stays right because resources are
    // appended, not inserted.
    if (!FHasPremierElement && ADomaine == DomainePlein) {
        FHasPremierElement = true;
        FPremierElement = FTabRess.size() - 1;
    }
}

// APosition runs from 1 to the size of FTabRess. With four resources and FPremierElement at 2,
// positions 1 to 4 give the indexes 2, 0, 1 and 3, so each resource comes out once.
size_t TConteneurCours::PositionEcrite(size_t APosition) const
{
    if (!FHasPremierElement)
        return APosition - 1;
    if (APosition == 1)
        return FPremierElement;
    // The others in their order, the first element skipped.
    return APosition - 2 < FPremierElement ? APosition - 2 : APosition - 1;
}

uint32_t TConteneurCours::LectureEcritureXML(bool AMode, QDomElement& ANode)
{
    // The identifier goes through a copy: FNum stays as it is and the document's number goes back
    // to the caller. The order of the attributes counts, as some take an earlier one as default:
    // "domainecours" falls back on FDomaine, "ponderation2" on FPonderation and "nombresemaines"
    // on the weeks of FDomaineCours.
    uint32_t id = FNum;
    (void)LireEcrireAttributCardinal(AMode, S("id"), ANode, true, 0, id);
    (void)LireEcrireAttributCardinal(AMode, S("matiere"), ANode, true, 0, FMatiere);
    (void)LireEcrireAttributCardinal(AMode, S("duree"), ANode, true, 0, FDuree);
    (void)LireEcrireAttributDomaine(AMode, S("domaine"), ANode, false, DomainePlein, FDomaine);
    (void)LireEcrireAttributDomaine(AMode, S("domainecours"), ANode, false, FDomaine, FDomaineCours);
    (void)LireEcrireAttributCardinal(AMode, S("calendrier"), ANode, false, 0, FNumeroCalendrier);
    QString placement = TexteTypePlacementAbs(FTypePlacement);
    (void)LireEcrireAttributChaine(AMode, S("placement"), ANode, false, S("nonplace"), placement);
    QString variabilite = TexteTypeVariabiliteAbs(FTypeVariabilite);
    (void)LireEcrireAttributChaine(AMode, S("variabilite"), ANode, false, S("fixe"), variabilite);
    (void)LireEcrireAttributCardinal(AMode, S("place"), ANode, false, 0, FPlace);
    (void)LireEcrireAttributCardinal(AMode, S("ponderation"), ANode, false, 0, FPonderation);
    (void)LireEcrireAttributCardinal(AMode, S("ponderation2"), ANode, false, FPonderation, FPonderationT2);
    (void)LireEcrireAttributCardinal(AMode, S("site"), ANode, false, 0, FSite);
    (void)LireEcrireAttributCardinal(AMode, S("effectif"), ANode, false, 0, FEffectif);
    (void)LireEcrireAttributChaine(AMode, S("memo"), ANode, false, QString(), FMemo);
    (void)LireEcrireAttributCardinal(AMode, S("typologie"), ANode, false, 0, FNumeroTypologie);
    (void)LireEcrireAttributBooleen(AMode, S("volatile"), ANode, false, false, FCoursVolatile);
    (void)LireEcrireAttributBooleen(AMode, S("avecinterclasse"), ANode, false, false, FAvecInterClasse);
    (void)LireEcrireAttributCardinal(AMode, S("nombresemaines"), ANode, false, FDomaineCours.NombreSemaines(),
                                     FNombreSemaines);
    (void)LireEcrireAttributCardinal(AMode, S("alternance"), ANode, false, 0, FAlternance);
    if (AMode) {
        EcritureXML(ANode);
        return id;
    }
    FTypePlacement = TypePlacementAbsDeTexte(placement);
    FTypeVariabilite = TypeVariabiliteAbsDeTexte(variabilite);
    FMatiere = NumeroEquivalentXML(GenresBaseXML::Matiere(), FMatiere);
    // Translation waits until both weightings are read, because "ponderation2" defaults to the
    // untranslated "ponderation". With ponderation="3" alone, both fields hold 3 and each is
    // translated once; translating the first any earlier would send an abstract number through a
    // second translation. A 0 means no weighting and is left alone, as for the other optional
    // references.
    if (FPonderation != 0)
        FPonderation = NumeroEquivalentXML(GenresBaseXML::Ponderation(), FPonderation);
    if (FPonderationT2 != 0)
        FPonderationT2 = NumeroEquivalentXML(GenresBaseXML::Ponderation(), FPonderationT2);
    if (FSite != 0)
        FSite = NumeroEquivalentXML(GenresBaseXML::Site(), FSite);
    if (FNumeroTypologie != 0)
        FNumeroTypologie = NumeroEquivalentXML(GenresBaseXML::Typologie(), FNumeroTypologie);
    if (FAlternance != 0)
        FAlternance = NumeroEquivalentXML(GenresBaseXML::Alternance(), FAlternance);
    LectureXML(ANode);
    return id;
}

void TConteneurCours::EcritureXML(QDomElement& ANode)
{
    // "AB" is what LectureXML puts back when the attribute is absent, so leaving it out loses
    // nothing.
    if (!FPeriode.isEmpty() && FPeriode != S("AB"))
        ANode.setAttribute(S("semaines"), FPeriode);
    if (!FChoixSemaine.isEmpty())
        ANode.setAttribute(S("choixsemaines"), FChoixSemaine);
    QDomDocument doc = ANode.ownerDocument();
    for (size_t position = 1; position <= FTabRess.size(); ++position) {
        // The marked resource is written first and, being on the whole year, is marked again when
        // the document is read.
        TypeRessourceCours& r = FTabRess[PositionEcrite(position)];
        QDomElement e = doc.createElement(r.Genre);
        // A QDomElement is a shared handle, so attributes set after the append still reach the
        // tree.
        ANode.appendChild(e);
        (void)LireEcrireAttributCardinal(true, S("ref"), e, true, 0, r.Numero);
        (void)LireEcrireAttributDomaine(true, S("domaine"), e, false, DomainePlein, r.Domaine);
        (void)LireEcrireAttributCardinal(true, S("alternance"), e, false, 0, r.Alternance);
        (void)LireEcrireAttributCardinal(true, S("ponderation"), e, false, 0, r.Ponderation);
        (void)LireEcrireAttributCardinal(true, S("matiere"), e, false, 0, r.Matiere);
    }
}

void TConteneurCours::LectureXML(QDomElement& ANode)
{
    FPeriode = ANode.hasAttribute(S("semaines")) ? ANode.attribute(S("semaines")) : S("AB");
    FChoixSemaine = ANode.attribute(S("choixsemaines"));
    // The list and its mark are reset together: a mark kept from an earlier read would point at
    // the wrong resource of the new list.
    FTabRess.clear();
    FHasPremierElement = false;
    FPremierElement = 0;
    for (QDomElement e = ANode.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const QString genre = e.tagName();
        if (!IsGenreRessource(genre))
            continue;
        uint32_t ref = 0, matiere = 0, alternance = 0, ponderation = 0;
        TypeDomaine domaine = DomainePlein;
        (void)LireEcrireAttributCardinal(false, S("ref"), e, true, 0, ref);
        (void)LireEcrireAttributDomaine(false, S("domaine"), e, false, DomainePlein, domaine);
        (void)LireEcrireAttributCardinal(false, S("matiere"), e, false, 0, matiere);
        (void)LireEcrireAttributCardinal(false, S("alternance"), e, false, 0, alternance);
        (void)LireEcrireAttributCardinal(false, S("ponderation"), e, false, 0, ponderation);
        if (matiere != 0)
            matiere = NumeroEquivalentXML(GenresBaseXML::Matiere(), matiere);
        if (alternance != 0)
            alternance = NumeroEquivalentXML(GenresBaseXML::Alternance(), alternance);
        // The relation and base numbers are 0 here, as the document carries neither; "ref" is
        // translated under the kind given by the tag name.
        AjouterRessourceCours(genre, NumeroEquivalentXML(genre, ref), 0, 0, matiere, ponderation, alternance, domaine);
    }
}

// Returns false only when the counterpart is not a course; true means that the comparison took
// place, not that the two agree.
bool TConteneurCours::CompareInfo(const TConteneur& AConteneur)
{
    const auto* autre = dynamic_cast<const TConteneurCours*>(&AConteneur);
    if (!autre)
        return false;
    const auto erreur = [&](const char* AMessage) {
        FCorrespondant->AjouterErreur(GenresBaseXML::Cours(), FNum, QString::fromUtf8(AMessage));
    };
    // The counterpart has its own numbering, so its subject is converted before it is compared
    // with FMatiere.
    if (NumeroEquivalentComparaison(GenresBaseXML::Matiere(), autre->FMatiere) != FMatiere)
        erreur(MessagesBaseXML::ErreurMatiere);
    if (!FNonEvaluable && autre->FDuree != FDuree)
        erreur(MessagesBaseXML::ErreurDuree);
    if (!(autre->FDomaine == FDomaine))
        erreur(MessagesBaseXML::ErreurDomaine);
    if (autre->FNumeroCalendrier != FNumeroCalendrier)
        erreur(MessagesBaseXML::ErreurNumeroCalendrier);
    if (!FNonEvaluable && autre->FPlace != FPlace)
        erreur(MessagesBaseXML::ErreurPlaceFils);
    if (!FNonEvaluable && autre->FPonderation != FPonderation)
        erreur(MessagesBaseXML::ErreurPonderation);
    if (autre->FAlternance != FAlternance)
        erreur(MessagesBaseXML::ErreurAlternance);
    // A counterpart without resources has nothing to search: no record.
    if (!autre->FTabRess.empty())
        for (const TypeRessourceCours& r : FTabRess) {
            // A resource matches on kind and converted number; its weeks, weighting and
            // alternation play no part, nor does its rank. Each unmatched one gives its own
            // record.
            bool trouve = false;
            for (const TypeRessourceCours& a : autre->FTabRess)
                if (a.Genre == r.Genre && NumeroEquivalentComparaison(a.Genre, a.Numero) == r.Numero) {
                    trouve = true;
                    break;
                }
            if (!trouve)
                erreur(MessagesBaseXML::RessourceManquante);
        }
    return true;
}

QString TConteneurCours::NomNoeudXML()
{
    return GenresBaseXML::Cours();
}

} // namespace orv
