#pragma once
// The correspondence between an open base and its XML test base. It holds, per resource kind,
// one container per resource, numbered 1, 2, 3… within the kind in order of creation (the
// abstract number), and per kind four mappings between that numbering and the outside ones (base
// numbers read, base numbers written, XML ids read, the compared transfer's numbers), father and
// son links between resources of one kind, the selection of a failure XML and the errors.
//
// Reading one side fills the containers, writing the other side writes them out. A container
// asks for the base number of every resource it references, and a resource is written on the
// first such demand, so resources can be written in any order:
//
//   TCorrespondanceBaseXML lue(std::move(generateurs), {});
//   lue.LireXML(document.documentElement());
//   const TDynErreurAbs erreurs = lue.EcrireBase(rang, QString());
//   if (lue.HasException()) lue.EcrireEchecXML(racineEchec, false);
//
// Errors of a write or a comparison are records, not exceptions; a container that cannot be
// written raises EConteneurBase, which EcrireBase keeps.
//
// `selftest/basexml` is the machinery of the XML test bases that solver regression cases are kept
// in. A correspondence (`TCorrespondanceBaseXML`) holds one container per resource and kind,
// numbered 1, 2, … within the kind (the abstract number, the only number a document carries), and
// per kind four mappings to the outside numberings; a container class is a `TConteneur` with its
// class operations as static members, its class reference `ClasseConteneur<T>()`, made by a
// `TGenerateurConteneur` with its secondary parts as children. Writing a base writes each container
// on the first demand for its base number, whoever makes it, at most once; a demand for a container
// whose own write is under way (a cycle of references) answers 0 instead of recursing. An
// `EConteneurBase` ends `EcrireBase` and is kept, and `EcrireEchecXML` writes only what raises it
// again, the exception's kind in an order drawn from the run time's generator so that a shuffled
// search replays from its seed. **Decisions:** a comparison's error records name the compared
// transfer's abstract number and the base number it was written under, read without writing
// anything; a part of the compared transfer that the read-back container lacks (a diagnostic that
// vanished) is an "Objet manquant" record, not passed over. Number-set texts refuse what the writer
// never produces ("1,2,", "3..", a number past 32 bits). Dates are always "dd/MM/yyyy"; the
// document is written by a writer of its own that puts each element's attributes in a fixed order
// (QtXml keeps none), so a test base is the same bytes on every machine. `TInfoBaseOVXML` reads the
// "InfoBase" element, refusing pause, site and travel numbers outside their bounds, takes it from
// an in-memory base (`LireBaseXi`), and creates a base through the application's base-file manager,
// then applies the rest through the new base's services (`AppliquerABase`); the maximum site
// changes, which the document does not carry, are applied only when read from a base. Creating a
// base over the base open in the interface closes that base first (with the question on unsaved
// changes), as the program's own creation does: its screens would otherwise keep reading what the
// new base frees. The resource containers (`TConteneurClasse`, `TConteneurPartition`,
// `TConteneurGroupeOptionTD`, `TConteneurMatiere`, `TConteneurProf`, `TConteneurSalle`,
// `TConteneurGroupeSalle`; kind names in `GenresConteneurs.h`) hold the XML side and the comparison
// of each kind; their edition classes (`TConteneurSalleOV`, `TConteneurGroupeSalleOV`,
// `TConteneurProfOV` so far) read the base named by its rank in the list of open bases
// (`BaseOVDeRang`) and write through its services, a room joined to its group once the group is
// written; the room service's checks read the open base, so a test base is written into the base
// open at that rank; every reference they read, the linked options and tutorial groups included, is
// translated from its document id to its abstract number. The diagnostic kinds
// (`GenresDiagnostics.h`: `TypeGenreDiagnosticAbs`, named so beside the solver's own
// `TypeGenreDiagnostic`, and `TypeDiagnosticAbs`) are written under their own names and texts, the
// site causes "interdiction" and "incoherence" included, so each of the solver's 28 causes reads
// back at its own position. `TConteneurDiagnostic` writes and reads a course's "Diagnostic" element
// and compares it entry by entry with the diagnostics of another base. `TConteneurDispo` turns an
// owner's availability articles into day patterns per week set (days with the same places and weeks
// in one entry, a whole day marked) and back into one article per maximal run of places; a whole
// day read from a document matches a whole day when compared. The edition's correspondence
// `TCorrespondanceBaseXMLOV` lists the generators of every kind, or those of a 16-bit selection
// mask (`MasqueBaseXML`; fixed masks 1023 to read, 767 to write without diagnostics, 2047 with
// teachers' names in ROT13, which is no anonymisation: applied again it gives the names back).
// `TGenerateurAbsOV` makes them and takes what it needs of the program in
// `TEnvironnementGenerateurAbsOV` (the course list's selection, the dialog of the mask, the opening
// and closing of a base file, through `TGestionnaireFichier` unless replaced).

#include "selftest/basexml/Conteneur.h"
#include "selftest/basexml/EnsemblesTextes.h"
#include "selftest/basexml/LienRessource.h"

#include "values/conteneurs/MappingCardinalCardinal.h"

#include <QDomElement>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

namespace orv {

class TInfoBaseXML;

enum class TypeAction : uint8_t { Action_Aucune, LectureXML, LectureBase, EcritureBase, Comparaison };

// One error: the kind, the abstract number (in a comparison, the compared transfer's), the base
// number the resource was written under (0 when none) and the message.
struct TypeErreurAbs
{
    QString Genre;
    uint32_t Numero = 0;
    uint32_t NumeroEcrit = 0;
    QString Erreur;
};
using TDynErreurAbs = std::vector<TypeErreurAbs>;

// The container exception kept by the last EcrireBase.
struct TExceptionInfoBase
{
    QString FType;
    uint32_t FNum = 0;
    EnsembleCardinal FEns;
};

using TEnsemblesCardinalInfo = std::vector<EnsembleCardinal>;

// What containers ask of their correspondence.
class TCorrespondance
{
public:
    virtual ~TCorrespondance() = default;

    virtual uint32_t NumeroEcritDansBaseRessource(const QString& AType, uint32_t ANumero, uint32_t APere) = 0;
    virtual uint32_t NumeroEquivalentBaseRessource(const QString& AType, uint32_t ANumero, uint32_t APere) = 0;
    virtual uint32_t NumeroEquivalentXMLRessource(const QString& AType, uint32_t ANumero) = 0;
    virtual uint32_t NumeroEquivalentComparaisonRessource(const QString& AType, uint32_t ANumero) = 0;
    virtual bool EstDejaUtiliseParConteneur(const QString& AType, uint32_t ANumero) = 0;
    virtual void SelectionnerRessourceAEnregistrer(const QString& AType, uint32_t ANumero) = 0;
    virtual bool IsSelected(const QString& AType, uint32_t ANumero) = 0;
    virtual EnsembleCardinal ListeFils(const QString& AType, uint32_t ANumeroPereAbs) = 0;
    virtual EnsembleCardinal GetSubEns(const QString& AType, const EnsembleCardinal& AEns) = 0;
    virtual void AjouterALaRessource(const QString& ATypeRess, uint32_t ANumeroRess, const QString& ATypeElement,
                                     uint32_t ANumeroElement) = 0;
    virtual uint32_t CreerRessource(const QString& AType) = 0;
    virtual uint32_t FilsRessource(const QString& AType, uint32_t ANumeroPereAbs, uint32_t ANumeroFilsBase) = 0;
    virtual uint32_t LireFils(const QString& AType, uint32_t ANumeroPereAbs, QDomElement& ANoeudFils) = 0;
    virtual TConteneur* GetConteneur(const QString& AType, uint32_t ANumero) = 0;
    virtual void AjouterErreur(const QString& AType, uint32_t ANum, const QString& AMess) = 0;
    virtual TCardinalDynArray GetKeys(const QString& AType) = 0;
    virtual bool HasKey(const QString& AType, uint32_t ANumero) = 0;
    virtual MappingCardinalCardinal GetMap(const QString& AType, TypeAction AAction) = 0;
};

class TCorrespondanceBaseXML : public TCorrespondance
{
public:
    // Takes the generators (one per kind, in the kinds' order) and the links.
    TCorrespondanceBaseXML(TGenerateursConteneurs AGenerateurs, TLiensRessources ALienRessources);
    ~TCorrespondanceBaseXML() override;
    TCorrespondanceBaseXML(const TCorrespondanceBaseXML&) = delete;
    TCorrespondanceBaseXML& operator=(const TCorrespondanceBaseXML&) = delete;

    uint32_t NumeroEcritDansBaseRessource(const QString& AType, uint32_t ANumero, uint32_t APere) override;
    uint32_t NumeroEquivalentBaseRessource(const QString& AType, uint32_t ANumero, uint32_t APere) override;
    uint32_t NumeroEquivalentXMLRessource(const QString& AType, uint32_t ANumero) override;
    uint32_t NumeroEquivalentComparaisonRessource(const QString& AType, uint32_t ANumero) override;
    bool EstDejaUtiliseParConteneur(const QString& AType, uint32_t ANumero) override;
    void SelectionnerRessourceAEnregistrer(const QString& AType, uint32_t ANumero) override;
    bool IsSelected(const QString& AType, uint32_t ANumero) override;
    EnsembleCardinal ListeFils(const QString& AType, uint32_t ANumeroPereAbs) override;
    EnsembleCardinal GetSubEns(const QString& AType, const EnsembleCardinal& AEns) override;
    void AjouterALaRessource(const QString& ATypeRess, uint32_t ANumeroRess, const QString& ATypeElement,
                             uint32_t ANumeroElement) override;
    uint32_t CreerRessource(const QString& AType) override;
    uint32_t FilsRessource(const QString& AType, uint32_t ANumeroPereAbs, uint32_t ANumeroFilsBase) override;
    // The son node's id read, the son recorded under the father and the node read by it.
    uint32_t LireFils(const QString& AType, uint32_t ANumeroPereAbs, QDomElement& ANoeudFils) override;
    TConteneur* GetConteneur(const QString& AType, uint32_t ANumero) override;
    void AjouterErreur(const QString& AType, uint32_t ANum, const QString& AMess) override;
    TCardinalDynArray GetKeys(const QString& AType) override;
    bool HasKey(const QString& AType, uint32_t ANumero) override;
    MappingCardinalCardinal GetMap(const QString& AType, TypeAction AAction) override;

    // Writes every resource into base AIBase; an EConteneurBase ends the writing and is kept.
    virtual TDynErreurAbs EcrireBase(uint32_t AIBase, const QString& APrefix);

    void LireXML(const QDomElement& ANoeud);
    void EcrireXML(QDomElement& ANode);
    // Only the resources needed to raise the kept exception again; the exception's kind in a
    // random order when ARandom.
    void EcrireEchecXML(QDomElement& ANode, bool ARandom);
    void SupprimerBase(uint32_t AIBase);
    void AjouterElements(uint32_t AIBase, const QString& AType, const std::vector<uint32_t>& ANumeros);
    // Reads back what ACorrespondant wrote into base AIBase and compares.
    TDynErreurAbs ComparerCorrespondance(TCorrespondanceBaseXML& ACorrespondant, uint32_t AIBase);

    const TExceptionInfoBase& GetException() const { return FException; }
    bool HasException() const { return FHasException; }
    TInfoBaseXML* InfoBase() const { return FInfoBase; }
    void SetInfoBase(TInfoBaseXML* AInfoBase) { FInfoBase = AInfoBase; }
    uint32_t PremierePasseXML(const QString& AType, const QDomElement& ANode);

    TypeAction Action() const { return FAction; }
    const QStringList& Types() const { return FTypes; }
    const TDynErreurAbs& Erreurs() const { return FErreurs; }
    int IndiceType(const QString& AType) const { return static_cast<int>(FTypes.indexOf(AType)); }
    uint32_t NombreConteneurs(const QString& AType) const;

protected:
    uint32_t AjouterRessource(const QString& AType, uint32_t ANumero, const QDomElement* ANode);
    void InitialiserMaps();
    void PreparerLectureBase(uint32_t AIBase);
    void SetIBase(uint32_t AIBase) { FIBase = AIBase; }

    TypeAction FAction = TypeAction::Action_Aucune;
    uint32_t FIBase = 0;
    QString FPrefix;

private:
    TConteneur* Conteneur(int t, uint32_t ANumero) const;
    bool EstFils(int t, uint32_t ANumero) const;
    // The node of container n and those of its sons, appended to ANode.
    void EcrireAvecFils(int t, uint32_t n, QDomElement& ANode);
    // A record in a comparison naming the compared transfer's number AOther.
    void AjouterErreurComparee(int t, uint32_t AOther, const QString& AMess);

    TGenerateursConteneurs FGenerateurs;
    QStringList FTypes;
    std::vector<MappingCardinalCardinal> FMapInfoLectureBase;
    std::vector<MappingCardinalCardinal> FMapInfoEcritureBase;
    std::vector<MappingCardinalCardinal> FMapInfoLectureXML;
    std::vector<MappingCardinalCardinal> FMapInfoComparaison;
    std::vector<std::vector<bool>> FResSelect;
    TLiensRessources FLienRessources;
    std::vector<MappingCardinalCardinal> FLienPereFils;
    std::vector<TEnsemblesCardinalInfo> FFilsDuPere;
    TCorrespondanceBaseXML* FBaseComp = nullptr;
    TDynErreurAbs FErreurs;
    TExceptionInfoBase FException;
    bool FHasException = false;
    std::vector<std::vector<std::unique_ptr<TConteneur>>> FInfo;
    TInfoBaseXML* FInfoBase = nullptr;
    // Containers whose write is under way: a reference cycle gets 0 instead of recursing.
    std::vector<std::vector<bool>> FEnEcriture;
};

} // namespace orv
