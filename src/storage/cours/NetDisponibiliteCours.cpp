/*
 * Moves course availabilities between their stored records and the articles in memory, which name
 * a course by number instead of by ident or file position. Two readers, one for each stored
 * layout, fill the same TypeDisponibiliteCours and end in CompleterDisponibilite, which decides
 * whether the entry is kept; only the current layout has a writer here. Both tables also share the
 * hooks that pass a change on to the courses table. Reading resolves each entry against the
 * courses, so that table has to be filled first.
 */
#include "storage/cours/NetDisponibiliteCours.h"

#include "platform/rtl/Possede.h"
#include "timetable/grille/ConversionGrille.h"
#include "data/base/NetBase.h"
#include "data/basexi/BaseXi.h"
#include "domain/cours/Cours.h"
#include "domain/temps/ParametresTemps.h"
#include "data/monofichier/NetBaseMonoFichier.h"
#include "storage/base/StructuresNet.h"
#include "storage/cours/NetCours.h"
#include "values/types/DescripteurType.h"

#include <algorithm>

namespace orv {

const TTypeInfo* TypeNetDisponibilite::TypeInfo()
{
    using T = TypeNetDisponibilite;
    // The 25 bytes are 4 + 4 + 1 + 4 + 4 + 8 without padding, a sum that holds only while the
    // struct stays packed.
    static const TTypeInfo ti = ORV_RECORD(
        TypeNetDisponibilite, 25, ORV_CHAMP(T, Ident, TypeInfoCardinal()), ORV_CHAMP(T, IdentArticle, TypeInfoInteger()),
        ORV_CHAMP(T, Genre, TypeInfoGenreDisponibilite()), ORV_CHAMP(T, PlaceDebut, TypeInfoCardinal()),
        ORV_CHAMP(T, PlaceFin, TypeInfoCardinal()), ORV_CHAMP(T, DomaineDisponibilite, TypeInfoInt64()));
    return &ti;
}

const TTypeInfo* TypeNetDisponibiliteAvant7_0_0::TypeInfo()
{
    using T = TypeNetDisponibiliteAvant7_0_0;
    // The size is 4 + 1 + 3 + 4 + 4 + 7 + 1 = 24. The last byte, Remplissage2, is counted but not
    // listed, and the two byte arrays that are listed carry no type description.
    static const TTypeInfo ti = ORV_RECORD(
        TypeNetDisponibiliteAvant7_0_0, 24, ORV_CHAMP(T, PositionArticle, TypeInfoInteger()),
        ORV_CHAMP(T, Genre, TypeInfoGenreDisponibilite()), ORV_CHAMP(T, Remplissage1, nullptr),
        ORV_CHAMP(T, PlaceDebut, TypeInfoCardinal()), ORV_CHAMP(T, PlaceFin, TypeInfoCardinal()),
        ORV_CHAMP(T, DomaineDisponibilite, nullptr));
    return &ti;
}

void EnregistrerDispositionsDisponibiliteCours()
{
    // Each size repeats the one given to ORV_RECORD above and to the static_assert in the header;
    // a change to a record has to reach all three.
    EnregistrerDispositionNet<TypeNetDisponibilite>(TypeEreDisposition::edLesDeux, 25);
    EnregistrerDispositionNet<TypeNetDisponibiliteAvant7_0_0>(TypeEreDisposition::edBrute, 24);
}

template <class TBase>
bool TNetDisponibiliteCours_Base<TBase>::CompleterDisponibilite(TypeDisponibiliteCours& AArticle) const
{
    // Number 0 stands for a course that the lookup did not find, and an availability is worth
    // nothing without its course.
    if (AArticle.NumeroCours == 0)
        return false;
    TNetBase* netBase = this->NetBaseXi();
    // Outside a grid conversion the interval is kept exactly as it was read.
    if (!netBase || !netBase->EtatActif(TypeEtatBase::ebEnConversionGrilleHoraire))
        return true;
    const TParametresTemps* temps = ParametresTempsDeBase(this->BaseXi());
    // The two places are changed inside AArticle, so the caller needs no further step. Without
    // time parameters there is no grid to convert to, and the entry is refused too.
    return temps && ConvertirIntervalleGrille(AArticle.PlaceDebut, AArticle.PlaceFin, *temps);
}

// Looks the availability up as it stands at the moment of the call, which is why the hooks call it
// both before and after a change: if an entry moves from course 12 to course 15, the first call
// notifies 12 and the second 15. A number that is 0 or names no entry, as can happen before a
// creation or after a deletion, notifies nobody.
template <class TBase>
void TNetDisponibiliteCours_Base<TBase>::NotifierCoursDeDisponibilite(uint32_t ANumero)
{
    auto* disponibilites = dynamic_cast<TXiDisponibiliteCours*>(this->TableXi());
    auto* cours = this->template Table<TXiCours>();
    TypeDisponibiliteCours d;
    if (disponibilites && cours && ANumero != 0 && disponibilites->TryGet(ANumero, d))
        cours->NotifierChangementCoursIndirect(d.NumeroCours);
}

IPtr<IErreur> TNetDisponibiliteCours::DeserialiserArticle(const TypeNetDisponibilite& N, TypeDisponibiliteCours& X,
                                                          TypeNetCommande)
{
    IPtr<IErreur> erreur;
    IPtr<IErreur> e;
    X.Ident = N.Ident;
    // The lookup error stays in e and is not returned, so one missing course does not make the
    // reading fail; the entry is refused by CompleterDisponibilite below instead.
    X.NumeroCours = IdentEnNumero(Table<TXiCours>(), uint32_t(N.IdentArticle), true, e);
    X.Genre = N.Genre;
    X.PlaceDebut = N.PlaceDebut;
    X.PlaceFin = N.PlaceFin;
    X.DomaineDisponibilite = TypeDomaine(N.DomaineDisponibilite);
    // A refused entry is recorded in FAbandons, and this is the sole place where erreur can be
    // filled.
    if (!CompleterDisponibilite(X))
        FAbandons.Abandonner(erreur);
    return erreur;
}

IPtr<IErreur> TNetDisponibiliteCours::SerialiserArticle(const TypeDisponibiliteCours& X, TypeNetDisponibilite& N,
                                                        uint32_t, TypeNetCommande)
{
    IPtr<IErreur> erreur;
    N.Ident = X.Ident;
    // Unlike on reading, a failed lookup is returned to the caller. The field is signed, so an
    // ident of 3000000000 is stored as -1294967296, and the uint32_t cast in DeserialiserArticle
    // turns it back.
    N.IdentArticle = int32_t(NumeroEnIdent(Table<TXiCours>(), X.NumeroCours, true, erreur));
    N.Genre = X.Genre;
    N.PlaceDebut = X.PlaceDebut;
    N.PlaceFin = X.PlaceFin;
    N.DomaineDisponibilite = X.DomaineDisponibilite.FValeur;
    return erreur;
}

// The column names given here are the keys that GetValeursStructureNet looks up, so a column is
// renamed in both places or in neither.
bool TNetDisponibiliteCours::GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos)
{
    AInfos->SetNomTable(QStringLiteral("ORV_DISPONIBILITECOURS"));
    AjouterChampIdent(AInfos, QStringLiteral("ORV_DISPONIBILITECOURS"));
    TStructureChamp* article =
        AInfos->AjouterChamp(FairePossede<TStructureChampReference>(QStringLiteral("IDENTARTICLE")));
    // The course is the one column closed to null, in keeping with the readers, which keep no
    // availability without a course.
    article->SetNullInterdit(true);
    AInfos->AjouterChamp(FairePossede<TStructureChampChaine>(QStringLiteral("GENRE"), 50));
    AInfos->AjouterChamp(FairePossede<TStructureChampCardinal>(QStringLiteral("PLACEDEBUT")));
    AInfos->AjouterChamp(FairePossede<TStructureChampCardinal>(QStringLiteral("PLACEFIN")));
    AInfos->AjouterChamp(FairePossede<TStructureChampDomaine>(QStringLiteral("DOMAINEDISPONIBILITE")));
    AjouterCleEtrangere(AStructures, AInfos, QStringLiteral("FK_DISPONIBILITECOURSCOURS"), article,
                        QStringLiteral("TXiCours"));
    return true;
}

void TNetDisponibiliteCours::GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetDisponibilite& N)
{
    QString genre;
    EnTexte(N.Genre, genre);
    AChamps.GetChamp(QStringLiteral("IDENT"))->SetValeur(uint32_t(N.Ident));
    AChamps.GetChamp(QStringLiteral("IDENTARTICLE"))->SetValeur(uint32_t(N.IdentArticle));
    AChamps.GetChamp(QStringLiteral("GENRE"))->SetValeur(genre);
    AChamps.GetChamp(QStringLiteral("PLACEDEBUT"))->SetValeur(uint32_t(N.PlaceDebut));
    AChamps.GetChamp(QStringLiteral("PLACEFIN"))->SetValeur(uint32_t(N.PlaceFin));
    AChamps.GetChamp(QStringLiteral("DOMAINEDISPONIBILITE"))->SetValeur(TypeDomaine(N.DomaineDisponibilite));
}

IPtr<IErreur> TNetDisponibiliteCoursAvant7_0_0::DeserialiserArticle(const TypeNetDisponibiliteAvant7_0_0& N,
                                                                    TypeDisponibiliteCours& X,
                                                                    TypeNetCommande)
{
    IPtr<IErreur> erreur;
    IPtr<IErreur> e;
    // The old record holds no ident of its own, so the article is given a new one.
    X.Ident = NouvelIdent();
    X.NumeroCours = DeserialiserPosition(Table<TXiCours>(), uint32_t(N.PositionArticle), 0, false, e, true);
    X.Genre = N.Genre;
    X.PlaceDebut = N.PlaceDebut;
    X.PlaceFin = N.PlaceFin;
    TypeDomaineHebdomadaire semaines;
    // The old domain is seven bytes, or 56 bits, in weekly form, and has to be converted to the
    // 64-bit domain; the filler byte after it is not read.
    std::copy_n(N.DomaineDisponibilite, 7, semaines.Octets.begin());
    X.DomaineDisponibilite = TypeDomaine::DepuisDomaineHebdomadaire(semaines);
    if (!CompleterDisponibilite(X))
        FAbandons.Abandonner(erreur);
    return erreur;
}

TypeEnregistrementNetXi EnregistrementDisponibiliteCours()
{
    // The version beside the old reader is its upper bound: a file from 5.2.0 goes to the 24-byte
    // reader, one from 7.1.0 to the current class.
    return {QStringLiteral("DISPONIBILITECOURS"),
            QStringLiteral(".ICR"),
            false,
            MetaClasseDe<TXiDisponibiliteCours>(),
            {0, 0, 0, 0},
            {{6, 0, 99, &FabriqueNetXi<TNetDisponibiliteCoursAvant7_0_0>}},
            &FabriqueNetXi<TNetDisponibiliteCours>,
            nullptr};
}

// The meta-classes of the classes of NetDisponibiliteCours.h, made here once.
ORV_META_CLASSE_DEFINIE(TNetDisponibiliteCours, TNetXiOVType)
ORV_META_CLASSE_DEFINIE(TNetDisponibiliteCoursAvant7_0_0, TNetXiOVTypeAncien)

} // namespace orv
