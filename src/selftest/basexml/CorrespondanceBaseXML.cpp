// The correspondence between a base and its XML test base: containers per kind, the four
// numberings, fathers and sons, the selection of a failure XML, writing on demand and comparing.

#include "selftest/basexml/CorrespondanceBaseXML.h"

#include "selftest/basexml/Messages.h"

#include <QDomDocument>

#include <typeinfo>

namespace orv {

namespace {

QString Texte(const char* AMessage)
{
    return QString::fromUtf8(AMessage);
}

} // namespace

// The generators' order fixes the index t of each kind: FTypes, the mappings, the links, the
// selection and the containers are all indexed by it, so IndiceType's answer serves for all of
// them. These outer vectors must keep one length.
TCorrespondanceBaseXML::TCorrespondanceBaseXML(TGenerateursConteneurs AGenerateurs, TLiensRessources ALienRessources)
    : FGenerateurs(std::move(AGenerateurs)), FLienRessources(std::move(ALienRessources))
{
    const size_t n = FGenerateurs.size();
    for (const auto& g : FGenerateurs)
        FTypes << g->NomNoeudXML();
    // The inner vectors stay empty for now. An empty selection means that no selection is in
    // force, and IsSelected then accepts any existing container.
    FResSelect.resize(n);
    FLienPereFils.resize(n);
    for (auto& m : FLienPereFils)
        m.Initialiser(false);
    FFilsDuPere.resize(n);
    FInfo.resize(n);
    FEnEcriture.resize(n);
    InitialiserMaps();
}

TCorrespondanceBaseXML::~TCorrespondanceBaseXML() = default;

// Replaces the four numberings with fresh ones, one per kind, and leaves the containers and the
// father and son links as they are.
void TCorrespondanceBaseXML::InitialiserMaps()
{
    const size_t n = FGenerateurs.size();
    FMapInfoLectureBase.assign(n, {});
    FMapInfoEcritureBase.assign(n, {});
    FMapInfoLectureXML.assign(n, {});
    FMapInfoComparaison.assign(n, {});
    // The two maps initialised with true are the ones this class later searches by value: the
    // written numbers in EstDejaUtiliseParConteneur and the comparison numbers in AjouterErreur.
    for (size_t t = 0; t < n; ++t) {
        FMapInfoLectureBase[t].Initialiser(false);
        FMapInfoEcritureBase[t].Initialiser(true);
        FMapInfoLectureXML[t].Initialiser(false);
        FMapInfoComparaison[t].Initialiser(true);
    }
}

// Sets the state that AjouterRessource tests before it reads from a base. Containers and mappings
// are kept, so a later reading adds to what is already held.
void TCorrespondanceBaseXML::PreparerLectureBase(uint32_t AIBase)
{
    FAction = TypeAction::LectureBase;
    FIBase = AIBase;
}

uint32_t TCorrespondanceBaseXML::NombreConteneurs(const QString& AType) const
{
    const int t = IndiceType(AType);
    return t < 0 ? 0 : static_cast<uint32_t>(FInfo[size_t(t)].size());
}

// Numbers start at 1 and positions at 0, so number 3 is at position 2. An unknown kind, 0 or a
// number past the end gives null. Callers rely on a non-null answer as proof that t and ANumero -
// 1 are valid positions in FFilsDuPere too.
TConteneur* TCorrespondanceBaseXML::Conteneur(int t, uint32_t ANumero) const
{
    if (t < 0 || ANumero == 0 || ANumero > FInfo[size_t(t)].size())
        return nullptr;
    return FInfo[size_t(t)][ANumero - 1].get();
}

// Here t must be a valid index, since it is not tested. A resource counts as a son once
// FilsRessource, LireFils or LireXML has recorded its father.
bool TCorrespondanceBaseXML::EstFils(int t, uint32_t ANumero) const
{
    return FLienPereFils[size_t(t)].CleEstPresente(ANumero);
}

// Maps an abstract number to the base number it was written under, writing the container first if
// that has not been done. APere matters for that first write alone: once the number is in the map,
// it is answered without looking at the father.
uint32_t TCorrespondanceBaseXML::NumeroEcritDansBaseRessource(const QString& AType, uint32_t ANumero, uint32_t APere)
{
    const int t = IndiceType(AType);
    if (ANumero == 0 || t < 0)
        return 0;
    MappingCardinalCardinal& ecrits = FMapInfoEcritureBase[size_t(t)];
    if (!ecrits.CleEstPresente(ANumero)) {
        TConteneur* c = Conteneur(t, ANumero);
        if (!c)
            return 0;
        std::vector<bool>& enCours = FEnEcriture[size_t(t)];
        // Containers can be added after construction, so the flags are brought up to the current
        // count before one is indexed.
        if (enCours.size() < FInfo[size_t(t)].size())
            enCours.resize(FInfo[size_t(t)].size(), false);
        // If 1 references 2 and 2 references 1, writing 1 sets its flag and demands 2, whose write
        // demands 1 again. That inner demand gets 0, so 2 is finished first and then 1.
        if (enCours[ANumero - 1])
            return 0;
        enCours[ANumero - 1] = true;
        uint32_t b = 0;
        try {
            // This call can come back into this method for other resources, of the same kind or
            // not, which is why the flag is set before it and the map filled after it.
            b = c->EcrireDansBase(FIBase, APere, FPrefix);
        } catch (...) {
            // Clean-up only: the same exception goes on to the caller.
            enCours[ANumero - 1] = false;
            throw;
        }
        enCours[ANumero - 1] = false;
        FMapInfoEcritureBase[size_t(t)].SetValeur(ANumero, b);
    }
    return FMapInfoEcritureBase[size_t(t)].GetValeur(ANumero);
}

// Maps a base number to an abstract number, reading the resource on its first demand. That reading
// works while the action is LectureBase. The generator can refuse the number, and the answer is
// then 0 with no container made.
uint32_t TCorrespondanceBaseXML::NumeroEquivalentBaseRessource(const QString& AType, uint32_t ANumero, uint32_t APere)
{
    const int t = IndiceType(AType);
    if (ANumero == 0 || t < 0)
        return 0;
    const MappingCardinalCardinal& lus = FMapInfoLectureBase[size_t(t)];
    if (lus.CleEstPresente(ANumero)) {
        TConteneur* c = Conteneur(t, lus.GetValeur(ANumero));
        // For such a container a repeated demand makes another one, which is not read from the
        // base here. The map goes on naming the first.
        if (c && c->DoitCreerNouveau())
            return CreerRessource(AType);
    } else {
        if (!FGenerateurs[size_t(t)]->EstRessourceCorrecte(FIBase, ANumero, APere))
            return 0;
        (void)AjouterRessource(AType, ANumero, nullptr);
    }
    // AjouterRessource has recorded the number in this map, so both the first demand and later
    // ones are answered from it.
    return FMapInfoLectureBase[size_t(t)].GetValeur(ANumero);
}

// A plain lookup that creates nothing: the ids must already have been registered by the first pass
// of LireXML.
uint32_t TCorrespondanceBaseXML::NumeroEquivalentXMLRessource(const QString& AType, uint32_t ANumero)
{
    const int t = IndiceType(AType);
    if (ANumero == 0 || t < 0)
        return 0;
    return FMapInfoLectureXML[size_t(t)].GetValeur(ANumero);
}

// Goes from the compared transfer's abstract number to this one's. The map is filled by
// ComparerCorrespondance once both sides are known.
uint32_t TCorrespondanceBaseXML::NumeroEquivalentComparaisonRessource(const QString& AType, uint32_t ANumero)
{
    const int t = IndiceType(AType);
    if (ANumero == 0 || t < 0)
        return 0;
    return FMapInfoComparaison[size_t(t)].GetValeur(ANumero);
}

// ANumero is a base number here, not an abstract one: the search is among the values of the
// written map.
bool TCorrespondanceBaseXML::EstDejaUtiliseParConteneur(const QString& AType, uint32_t ANumero)
{
    const int t = IndiceType(AType);
    return t >= 0 && FMapInfoEcritureBase[size_t(t)].ValeurEstPresente(ANumero);
}

// Marks a resource and, by recursion, what it depends on and its sons. EcrireEchecXML must have
// sized the selection first; otherwise the call does nothing.
void TCorrespondanceBaseXML::SelectionnerRessourceAEnregistrer(const QString& AType, uint32_t ANumero)
{
    const int t = IndiceType(AType);
    TConteneur* c = Conteneur(t, ANumero);
    if (!c)
        return;
    std::vector<bool>& selection = FResSelect[size_t(t)];
    if (selection.size() < FInfo[size_t(t)].size() || selection[ANumero - 1])
        return;
    // The mark is set before the recursion, so a cycle of dependencies ends at the test above when
    // it comes back to a marked resource.
    selection[ANumero - 1] = true;
    const TListesRess depend = c->Depend();
    for (const TypeElementRess& e : depend)
        for (uint32_t n : e.Liste)
            SelectionnerRessourceAEnregistrer(e.Genre, n);
    for (uint32_t s : FFilsDuPere[size_t(t)][ANumero - 1])
        SelectionnerRessourceAEnregistrer(AType, s);
}

bool TCorrespondanceBaseXML::IsSelected(const QString& AType, uint32_t ANumero)
{
    const int t = IndiceType(AType);
    if (!Conteneur(t, ANumero))
        return false;
    const std::vector<bool>& selection = FResSelect[size_t(t)];
    if (selection.empty())
        return true;
    // A container created after the selection was sized lies past its end and counts as not
    // selected.
    return ANumero <= selection.size() && selection[ANumero - 1];
}

EnsembleCardinal TCorrespondanceBaseXML::ListeFils(const QString& AType, uint32_t ANumeroPereAbs)
{
    const int t = IndiceType(AType);
    if (!Conteneur(t, ANumeroPereAbs))
        return {};
    EnsembleCardinal r;
    r.Affecter(FFilsDuPere[size_t(t)][ANumeroPereAbs - 1]);
    return r;
}

// Keeps the selected numbers of a set, and 0 as well, since 0 names no resource and cannot be
// selected. With 2 alone selected, {0, 2, 5} gives {0, 2}. When no selection is in force, the set
// comes back whole.
EnsembleCardinal TCorrespondanceBaseXML::GetSubEns(const QString& AType, const EnsembleCardinal& AEns)
{
    const int t = IndiceType(AType);
    if (t < 0 || FResSelect[size_t(t)].empty())
        return AEns;
    EnsembleCardinal r;
    for (uint32_t n : AEns)
        if (n == 0 || IsSelected(AType, n))
            r.Ajouter(n);
    return r;
}

void TCorrespondanceBaseXML::AjouterALaRessource(const QString& ATypeRess, uint32_t ANumeroRess,
                                                 const QString& ATypeElement, uint32_t ANumeroElement)
{
    // A missing owner or an unknown kind makes the call do nothing.
    if (TConteneur* c = Conteneur(IndiceType(ATypeRess), ANumeroRess))
        c->AjouterRess(ATypeElement, ANumeroElement);
}

// Appends a container under the next number: with three already held, the new one is 4, at
// position 3. Nothing is read into it and no outside number is recorded; that is left to the
// caller.
uint32_t TCorrespondanceBaseXML::CreerRessource(const QString& AType)
{
    const int t = IndiceType(AType);
    if (t < 0)
        return 0;
    auto& conteneurs = FInfo[size_t(t)];
    const uint32_t n = static_cast<uint32_t>(conteneurs.size()) + 1;
    std::unique_ptr<TConteneur> c = FGenerateurs[size_t(t)]->GenererConteneur(n, this);
    c->SetInfoBase(FInfoBase);
    conteneurs.push_back(std::move(c));
    // The list of sons grows with the containers, so that any valid number has its own set, empty
    // at first.
    FFilsDuPere[size_t(t)].emplace_back();
    return n;
}

// Creates a container and ties it to its outside number, the document id or the base number
// according to the action. Under any other action it creates nothing and returns 0. A resource
// read from a base is filled at once, while one from a document is filled by a later pass.
uint32_t TCorrespondanceBaseXML::AjouterRessource(const QString& AType, uint32_t ANumero, const QDomElement* ANode)
{
    if (FAction != TypeAction::LectureXML && FAction != TypeAction::LectureBase)
        return 0;
    const int t = IndiceType(AType);
    if (t < 0)
        return 0;
    // A document's references name resources by their id: two resources of one kind under one id
    // would send every reference to the later one, and the document written would reference a
    // resource it does not hold.
    const uint32_t id = FAction == TypeAction::LectureXML && ANode ? FGenerateurs[size_t(t)]->PremierePasseXML(*ANode) : 0;
    // The test comes before the creation, so a refused duplicate leaves no container behind.
    if (FAction == TypeAction::LectureXML && ANode && FMapInfoLectureXML[size_t(t)].CleEstPresente(id))
        throw EConvertError(MessagesBaseXML::MsgIdentifiantEnDouble(AType, id));
    const uint32_t n = CreerRessource(AType);
    if (FAction == TypeAction::LectureXML) {
        if (ANode)
            FMapInfoLectureXML[size_t(t)].SetValeur(id, n);
    } else {
        // The number is recorded before the reading starts. If that reading leads back to this
        // same resource, the map answers and the resource is not read a second time.
        FMapInfoLectureBase[size_t(t)].SetValeur(ANumero, n);
        // Reading can create more containers and so move the vector's storage. The container
        // itself stays in place, because the vector holds pointers.
        Conteneur(t, n)->LireDepuisBase(FIBase, ANumero);
    }
    return n;
}

// Takes the father by abstract number and the son by base number, reading the son if needed. The
// link is kept in both directions, and both must change together. If the father does not exist,
// the son's number is still returned but no link is made.
uint32_t TCorrespondanceBaseXML::FilsRessource(const QString& AType, uint32_t ANumeroPereAbs, uint32_t ANumeroFilsBase)
{
    const uint32_t s = NumeroEquivalentBaseRessource(AType, ANumeroFilsBase, ANumeroPereAbs);
    const int t = IndiceType(AType);
    if (s != 0 && Conteneur(t, ANumeroPereAbs)) {
        FLienPereFils[size_t(t)].SetValeur(s, ANumeroPereAbs);
        FFilsDuPere[size_t(t)][ANumeroPereAbs - 1].Ajouter(s);
    }
    return s;
}

uint32_t TCorrespondanceBaseXML::LireFils(const QString& AType, uint32_t ANumeroPereAbs, QDomElement& ANoeudFils)
{
    const int t = IndiceType(AType);
    if (t < 0 || !Conteneur(t, ANumeroPereAbs))
        return 0;
    // The son's container must exist already: its id was registered in the first pass, and it is
    // looked up here, not created.
    const uint32_t s = FMapInfoLectureXML[size_t(t)].GetValeur(FGenerateurs[size_t(t)]->PremierePasseXML(ANoeudFils));
    TConteneur* fils = Conteneur(t, s);
    if (!fils)
        return 0;
    // Linked before the son is read, so that the son's reading can already find its father through
    // the correspondence.
    FLienPereFils[size_t(t)].SetValeur(s, ANumeroPereAbs);
    FFilsDuPere[size_t(t)][ANumeroPereAbs - 1].Ajouter(s);
    (void)fils->LireDansXML(ANoeudFils);
    return s;
}

TConteneur* TCorrespondanceBaseXML::GetConteneur(const QString& AType, uint32_t ANumero)
{
    return Conteneur(IndiceType(AType), ANumero);
}

void TCorrespondanceBaseXML::AjouterErreur(const QString& AType, uint32_t ANum, const QString& AMess)
{
    if (FAction != TypeAction::Comparaison) {
        FErreurs.push_back({AType, ANum, 0, AMess});
        return;
    }
    // While comparing, a container names itself by this transfer's number: the record carries
    // the compared transfer's number and what it was written under.
    const int t = IndiceType(AType);
    uint32_t autre = 0;
    // The comparison map goes from the compared transfer's numbers to this one's, so the search is
    // by value. If the map holds 2 to 1, an error on container 1 here is recorded under number 2.
    if (t >= 0 && ANum != 0)
        (void)FMapInfoComparaison[size_t(t)].ValeurEstPresente(ANum, autre);
    AjouterErreurComparee(t, autre, AMess);
    // The record's kind is set again from the caller's text, which keeps the name even when it is
    // not among FTypes.
    FErreurs.back().Genre = AType;
}

void TCorrespondanceBaseXML::AjouterErreurComparee(int t, uint32_t AOther, const QString& AMess)
{
    uint32_t ecrit = 0;
    if (FBaseComp && t >= 0 && AOther != 0) {
        // The two correspondences can list their kinds in different orders, so the kind is found
        // by name and t is not reused on the other side.
        const int tAutre = FBaseComp->IndiceType(FTypes[t]);
        if (tAutre >= 0)
            ecrit = FBaseComp->FMapInfoEcritureBase[size_t(tAutre)].GetValeur(AOther);
    }
    FErreurs.push_back({t >= 0 ? FTypes[t] : QString(), AOther, ecrit, AMess});
}

// Lists the base numbers read so far for the kind, not the abstract ones; HasKey tests the same
// numbers.
TCardinalDynArray TCorrespondanceBaseXML::GetKeys(const QString& AType)
{
    const int t = IndiceType(AType);
    TCardinalDynArray r;
    if (t >= 0)
        for (uint32_t k : FMapInfoLectureBase[size_t(t)].Cles())
            r.push_back(k);
    return r;
}

bool TCorrespondanceBaseXML::HasKey(const QString& AType, uint32_t ANumero)
{
    const int t = IndiceType(AType);
    return t >= 0 && FMapInfoLectureBase[size_t(t)].CleEstPresente(ANumero);
}

// Serves the XML and comparison numberings. For another action or an unknown kind, the result is
// an empty mapping.
MappingCardinalCardinal TCorrespondanceBaseXML::GetMap(const QString& AType, TypeAction AAction)
{
    const int t = IndiceType(AType);
    MappingCardinalCardinal r;
    r.Initialiser(false);
    if (t >= 0 && AAction == TypeAction::LectureXML)
        r.Copier(FMapInfoLectureXML[size_t(t)]);
    else if (t >= 0 && AAction == TypeAction::Comparaison)
        r.Copier(FMapInfoComparaison[size_t(t)]);
    return r;
}

// Registers the ids of a node and of the nodes of the same kind nested in it, without reading
// their contents. The action must already be LectureXML. The return value is 0 in all cases and
// carries no number.
uint32_t TCorrespondanceBaseXML::PremierePasseXML(const QString& AType, const QDomElement& ANode)
{
    (void)AjouterRessource(AType, 0, &ANode);
    for (QDomElement e = ANode.firstChildElement(AType); !e.isNull(); e = e.nextSiblingElement(AType))
        (void)PremierePasseXML(AType, e);
    return 0;
}

// Reads in two passes, because a resource can reference one that stands later in the document: all
// ids must have their abstract numbers before any content is read.
void TCorrespondanceBaseXML::LireXML(const QDomElement& ANoeud)
{
    FAction = TypeAction::LectureXML;
    for (QDomElement e = ANoeud.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        if (IndiceType(e.tagName()) >= 0)
            (void)PremierePasseXML(e.tagName(), e);
    for (QDomElement e = ANoeud.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const QString type = e.tagName();
        const int t = IndiceType(type);
        // An element whose tag is not a kind is left alone.
        if (t < 0)
            continue;
        const MappingCardinalCardinal& ids = FMapInfoLectureXML[size_t(t)];
        const uint32_t p = ids.GetValeur(FGenerateurs[size_t(t)]->PremierePasseXML(e));
        TConteneur* pere = Conteneur(t, p);
        if (!pere)
            continue;
        (void)pere->LireDansXML(e);
        for (QDomElement f = e.firstChildElement(type); !f.isNull(); f = f.nextSiblingElement(type)) {
            const uint32_t s = ids.GetValeur(FGenerateurs[size_t(t)]->PremierePasseXML(f));
            TConteneur* fils = Conteneur(t, s);
            if (!fils)
                continue;
            FFilsDuPere[size_t(t)][p - 1].Ajouter(s);
            FLienPereFils[size_t(t)].SetValeur(s, p);
            (void)fils->LireDansXML(f);
        }
    }
    // A copy of a QDomElement refers to the same node, so this gives the links a non-const handle
    // on the root without copying the document. They come last, when the containers have been
    // read.
    QDomElement racine = ANoeud;
    for (const auto& l : FLienRessources)
        l->LireXML(this, racine);
}

// Sons are nested in their father's element under the same tag, which is the shape LireXML looks
// for. The caller passes a valid number, since the container is not tested here.
void TCorrespondanceBaseXML::EcrireAvecFils(int t, uint32_t n, QDomElement& ANode)
{
    QDomDocument doc = ANode.ownerDocument();
    const QString nom = FGenerateurs[size_t(t)]->NomNoeudXML();
    QDomElement noeud = doc.createElement(nom);
    ANode.appendChild(noeud);
    Conteneur(t, n)->EcrireDansXML(noeud);
    for (uint32_t s : FFilsDuPere[size_t(t)][n - 1]) {
        QDomElement fils = doc.createElement(nom);
        noeud.appendChild(fils);
        Conteneur(t, s)->EcrireDansXML(fils);
    }
}

void TCorrespondanceBaseXML::EcrireXML(QDomElement& ANode)
{
    for (size_t t = 0; t < FInfo.size(); ++t)
        for (uint32_t n = 1; n <= FInfo[t].size(); ++n)
            if (!EstFils(int(t), n))
                EcrireAvecFils(int(t), n, ANode);
    for (const auto& l : FLienRessources)
        l->EcrireXML(this, ANode, false);
}

// Relies on the exception kept by EcrireBase. It builds a selection from that exception, writes
// it, then drops it.
void TCorrespondanceBaseXML::EcrireEchecXML(QDomElement& ANode, bool ARandom)
{
    // Gives each kind a flag per container, all false. This puts the selection in force, and
    // SelectionnerRessourceAEnregistrer needs these sizes.
    for (size_t t = 0; t < FInfo.size(); ++t)
        FResSelect[t].assign(FInfo[t].size(), false);
    for (uint32_t n : FException.FEns)
        SelectionnerRessourceAEnregistrer(FException.FType, n);
    SelectionnerRessourceAEnregistrer(FException.FType, FException.FNum);
    const int tException = IndiceType(FException.FType);
    for (size_t t = 0; t < FInfo.size(); ++t) {
        if (FInfo[t].empty())
            continue;
        // The order is left unchanged for every kind but the exception's, and for that one too
        // unless ARandom. The permutation gives positions from 0: 2, 0, 1 means containers 3, 1,
        // 2.
        const bool identite = !(ARandom && int(t) == tException);
        for (uint32_t i : Permutation(static_cast<uint32_t>(FInfo[t].size()), identite)) {
            const uint32_t n = i + 1;
            if (FResSelect[t][i] && !EstFils(int(t), n))
                EcrireAvecFils(int(t), n, ANode);
        }
    }
    for (const auto& l : FLienRessources)
        l->EcrireXML(this, ANode, true);
    // Emptied flags mean no selection again. Left filled, they would make later IsSelected and
    // GetSubEns calls filter by this failure.
    for (auto& s : FResSelect)
        s.clear();
}

// Writes the kinds in their order, then the links. The returned list is the whole FErreurs,
// including records made before this call.
TDynErreurAbs TCorrespondanceBaseXML::EcrireBase(uint32_t AIBase, const QString& APrefix)
{
    FIBase = AIBase;
    FPrefix = APrefix;
    FAction = TypeAction::EcritureBase;
    FHasException = false;
    try {
        for (size_t t = 0; t < FInfo.size(); ++t) {
            if (FInfo[t].empty())
                continue;
            for (uint32_t n = 1; n <= FInfo[t].size(); ++n)
                (void)NumeroEcritDansBaseRessource(FTypes[qsizetype(t)], n, FLienPereFils[t].GetValeur(n));
            // Relations wait until all containers of the kind have had their turn, so they can
            // join two resources of that kind whatever their order.
            for (const auto& c : FInfo[t])
                c->EcritureRelationsBase(AIBase, FPrefix);
        }
        for (const auto& l : FLienRessources)
            l->EcrireBase(this, AIBase);
    } catch (const EConteneurBase& e) {
        FException.FType = e.FType;
        FException.FNum = e.FNum;
        FException.FEns.Affecter(e.FEns);
        FHasException = true;
    }
    return FErreurs;
}

// Undoes the writing in the opposite direction: links, then the relations of all kinds, then the
// resources, with the last kind first. No resource is removed while relations remain to be
// processed.
void TCorrespondanceBaseXML::SupprimerBase(uint32_t AIBase)
{
    for (const auto& l : FLienRessources)
        l->SupprimerInfo(this, AIBase);
    // The index is unsigned, so the test comes before the decrement: with three kinds the loop
    // visits 2, 1, 0 and stops.
    for (size_t t = FInfo.size(); t-- > 0;)
        for (const auto& c : FInfo[t])
            c->SupprimerRelationsBase(AIBase);
    for (size_t t = FInfo.size(); t-- > 0;)
        for (const auto& c : FInfo[t])
            c->SupprimerBase(AIBase);
}

// Adds resources to a reading of one base. If that reading is already under way, it is continued;
// otherwise it is started, even when the list of numbers is empty.
void TCorrespondanceBaseXML::AjouterElements(uint32_t AIBase, const QString& AType, const std::vector<uint32_t>& ANumeros)
{
    if (!(FAction == TypeAction::LectureBase && FIBase == AIBase))
        PreparerLectureBase(AIBase);
    if (ANumeros.empty())
        return;
    const int t = IndiceType(AType);
    if (t >= 0)
        for (uint32_t b : ANumeros)
            if (FGenerateurs[size_t(t)]->EstRessourceCorrecte(FIBase, b, 0))
                (void)AjouterRessource(AType, b, nullptr);
    // Links are read after the new resources, so that they can find them.
    for (const auto& l : FLienRessources)
        l->LireBase(this, AIBase);
}

// Reads back what the other side wrote, pairs the containers of both sides through their base
// numbers, then compares counts, contents and links in turn.
TDynErreurAbs TCorrespondanceBaseXML::ComparerCorrespondance(TCorrespondanceBaseXML& ACorrespondant, uint32_t AIBase)
{
    PreparerLectureBase(AIBase);
    FBaseComp = &ACorrespondant;
    const size_t nTypes = FInfo.size();
    std::vector<int> autres(nTypes);
    // Holds, for each kind here, its index on the other side, or -1 if the other side does not
    // have it.
    for (size_t t = 0; t < nTypes; ++t)
        autres[t] = ACorrespondant.IndiceType(FTypes[qsizetype(t)]);
    for (size_t t = 0; t < nTypes; ++t) {
        if (autres[t] < 0)
            continue;
        const MappingCardinalCardinal ecrits = ACorrespondant.FMapInfoEcritureBase[size_t(autres[t])];
        // Goes through the compared transfer's abstract numbers and demands the base number behind
        // each, which reads the resource here.
        for (uint32_t k : ecrits.Cles())
            (void)NumeroEquivalentBaseRessource(FTypes[qsizetype(t)], ecrits.GetValeur(k), 0);
    }
    for (const auto& l : FLienRessources)
        l->LireBase(this, AIBase);
    // The change of action has to wait until the resources and links are read: AjouterRessource
    // creates nothing while comparing. From here on, AjouterErreur also names the compared
    // transfer's numbers.
    FAction = TypeAction::Comparaison;
    for (size_t t = 0; t < nTypes; ++t) {
        if (autres[t] >= 0)
            FMapInfoComparaison[t] =
                ComposerMappings(ACorrespondant.FMapInfoEcritureBase[size_t(autres[t])], FMapInfoLectureBase[t]);
        else
            FMapInfoComparaison[t].Initialiser(true);
    }
    for (size_t t = 0; t < nTypes; ++t) {
        // A kind that the other side lacks counts as having no containers, so holding any here is
        // reported as a difference.
        const uint32_t autresConteneurs =
            autres[t] >= 0 ? static_cast<uint32_t>(ACorrespondant.FInfo[size_t(autres[t])].size()) : 0;
        if (autresConteneurs != FInfo[t].size())
            FErreurs.push_back({FTypes[qsizetype(t)], 0, 0, Texte(MessagesBaseXML::NombreConteneursDifferents)});
        if (FInfo[t].empty() || autres[t] < 0)
            continue;
        const MappingCardinalCardinal ecrits = ACorrespondant.FMapInfoEcritureBase[size_t(autres[t])];
        for (uint32_t k : ecrits.Cles()) {
            const uint32_t m = FMapInfoComparaison[t].GetValeur(k);
            TConteneur* ici = Conteneur(int(t), m);
            TConteneur* labas = ACorrespondant.Conteneur(autres[t], k);
            // Tested before the comparison, which needs both containers.
            if (m == 0 || !ici || !labas)
                AjouterErreurComparee(int(t), k, Texte(MessagesBaseXML::ObjetManquant));
            else if (!ici->CompareInfoCont(*labas))
                AjouterErreurComparee(int(t), k, Texte(MessagesBaseXML::ErreurInconnue));
        }
    }
    for (const auto& l : FLienRessources) {
        TLienRessource& lien = *l;
        for (const auto& lAutre : ACorrespondant.FLienRessources) {
            TLienRessource& autre = *lAutre;
            // Links are paired by their run-time class and not by position, so the two sides may
            // list them in different orders.
            if (typeid(lien) == typeid(autre) && !lien.Comparer(this, autre))
                FErreurs.push_back({lien.NomClasse(), 0, 0, Texte(MessagesBaseXML::ErreurInconnue)});
        }
    }
    return FErreurs;
}

} // namespace orv
