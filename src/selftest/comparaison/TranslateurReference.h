#pragma once
// The pairs of article numbers found while two bases are compared: for each table class, which
// article of the second base (the destination) stands for which article of the first (the
// source). Each source number and each destination number takes part in one pair at most, so a
// destination article is never the counterpart of two source articles. One translator serves a
// whole comparison: the pairs of a table are known when the tables compared after it translate
// their references.
//
//   TTranslateurReference t;
//   t.AjouterReference(classe, 4, 9);           // true: source 4 is destination 9
//   t.AjouterReference(classe, 5, 9);           // false: 9 is taken
//   uint32_t d = 0;
//   t.GetReference(classe, 4, d);               // true, d == 9
//
// Threads: the user-interface thread only.

#include "core/objet/MetaClasse.h"

#include <cstdint>
#include <unordered_map>

namespace orv {

// The pairs of one table, both ways.
class TAssociationReferences
{
public:
    // Adds the pair when the source is not paired yet and the destination not taken; otherwise
    // changes nothing and answers false.
    bool Ajouter(uint32_t ARefSrc, uint32_t ARefDest);
    bool Destination(uint32_t ARefSrc, uint32_t& ARefDest) const;

private:
    std::unordered_map<uint32_t, uint32_t> FDictDirect;
    std::unordered_map<uint32_t, uint32_t> FDictReverse;
};

class TTranslateurReference
{
public:
    // Drops every pair of every table.
    void Clear() { FDict.clear(); }
    bool AjouterReference(TClasse AClass, uint32_t ARefSrc, uint32_t ARefDest);
    // ARefDest is 0 first; true and the destination when the table has a pair for that source.
    bool GetReference(TClasse AClass, uint32_t ARefSrc, uint32_t& ARefDest) const;

private:
    std::unordered_map<TClasse, TAssociationReferences> FDict;
};

} // namespace orv
