// PhysicsWorld::keepApart: the pass before each step that keeps driven bodies from walking
// into each other.
#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsEntry.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldImpl.h"

namespace engine {

void PhysicsWorld::keepApart(int a, int b, bool keep) {
    if (!Layers::isValid(a) || !Layers::isValid(b)) {
        Log::warning("keepApart: layers must be 0 to 31, not " + std::to_string(a) + " and " +
                     std::to_string(b));
        return;
    }
    const auto bitA = 1u << a, bitB = 1u << b;
    if (keep) {
        keepApart_[a] |= bitB;
        keepApart_[b] |= bitA;
    } else {
        keepApart_[a] &= ~bitB;
        keepApart_[b] &= ~bitA;
    }
}

bool PhysicsWorld::keptApart(int a, int b) const {
    return Layers::isValid(a) && Layers::isValid(b) && (keepApart_[a] >> b & 1u) != 0;
}

void PhysicsWorld::separateKeptApart(float dt) {
    keptBodies_.clear();
    for (const auto& e : impl_->entries) {
        if (e->kind != PhysicsEntry::Kind::Dynamic || !e->object || !e->detect || e->shapeless)
            continue;
        if (!Layers::isValid(e->layer) || keepApart_[e->layer] == 0) continue;
        keptBodies_.push_back(e.get());
    }
    // Only bodies whose boxes come within reach can meet: a sweep over their spans along x,
    // sorted by where they start, finds those pairs, which are then looked at in the order of the
    // bodies, as a look at every pair would.
    auto& spans = impl_->keptSpans;
    auto& pairs = impl_->keptPairs;
    spans.clear();
    pairs.clear();
    float fastest = 0.0f, widest = 0.0f;
    for (std::size_t i = 0; i < keptBodies_.size(); ++i) {
        const btRigidBody& o = *keptBodies_[i]->object;
        btVector3 lo, hi;
        o.getAabb(lo, hi);
        spans.push_back({static_cast<float>(lo.x()), static_cast<float>(hi.x()),
                         static_cast<float>(lo.z()), static_cast<float>(hi.z()),
                         static_cast<std::uint32_t>(i)});
        fastest = std::max(fastest, static_cast<float>(o.getLinearVelocity().length()));
        widest = std::max(
            {widest, static_cast<float>(hi.x() - lo.x()), static_cast<float>(hi.z() - lo.z())});
    }
    // Spans further apart (along x or z) than two of the fastest steps never close this
    // step; the pushes earlier in the pass move a body by less than a body's width.
    const float slack = 2.0f * fastest * dt + widest;
    std::sort(spans.begin(), spans.end(),
              [](const Impl::Span& p, const Impl::Span& q) { return p.minX < q.minX; });
    for (std::size_t s = 0; s < spans.size(); ++s) {
        for (std::size_t t = s + 1; t < spans.size() && spans[t].minX <= spans[s].maxX + slack;
             ++t) {
            if (spans[t].minZ > spans[s].maxZ + slack || spans[s].minZ > spans[t].maxZ + slack)
                continue;
            pairs.emplace_back(std::min(spans[s].index, spans[t].index),
                               std::max(spans[s].index, spans[t].index));
        }
    }
    // Into the order of the bodies: counted out by first body, then each body's few pairs
    // sorted, where one sort of them all would grow faster than the crowd's pairs do.
    auto& starts = impl_->keptPairStarts;
    auto& ordered = impl_->keptPairsInOrder;
    starts.assign(keptBodies_.size() + 1, 0);
    for (const auto& p : pairs)
        ++starts[p.first + 1];
    for (std::size_t i = 1; i < starts.size(); ++i)
        starts[i] += starts[i - 1];
    ordered.resize(pairs.size());
    for (const auto& p : pairs)
        ordered[starts[p.first]++] = p;  // each start ends at the next body's
    for (std::size_t i = 0, from = 0; i < keptBodies_.size(); ++i) {
        const std::size_t to = starts[i];
        std::sort(ordered.begin() + static_cast<std::ptrdiff_t>(from),
                  ordered.begin() + static_cast<std::ptrdiff_t>(to));
        from = to;
    }
    for (const auto& [i, j] : ordered) {
        if (!keptApart(keptBodies_[i]->layer, keptBodies_[j]->layer)) continue;
        btRigidBody& a = *keptBodies_[i]->object;
        btRigidBody& b = *keptBodies_[j]->object;
        btVector3 minA, maxA, minB, maxB;
        a.getAabb(minA, maxA);
        b.getAabb(minB, maxB);
        if (maxA.y() < minB.y() || maxB.y() < minA.y()) continue;  // one above the other
        const float ra = 0.5f * std::min(maxA.x() - minA.x(), maxA.z() - minA.z());
        const float rb = 0.5f * std::min(maxB.x() - minB.x(), maxB.z() - minB.z());
        const btVector3 ca = (minA + maxA) * 0.5f, cb = (minB + maxB) * 0.5f;
        btVector3 n(cb.x() - ca.x(), 0.0f, cb.z() - ca.z());
        const float d = n.length();
        const float reach = ra + rb;
        btVector3 va = a.getLinearVelocity(), vb = b.getLinearVelocity();
        // Fast bodies are caught a step early: they may close the gap, never more.
        const float horizon = (va.length() + vb.length()) * dt;
        if (d >= reach + horizon) continue;
        // Standing in the same spot: part them along x, the fight's line.
        n = d > 1e-5f ? n / d : btVector3(1.0f, 0.0f, 0.0f);
        const float closingA = std::max(0.0f, static_cast<float>(va.dot(n)));
        const float closingB = std::max(0.0f, static_cast<float>(-vb.dot(n)));
        const float closing = closingA + closingB;
        const float allowed = std::max(0.0f, (d - reach) / dt);
        if (closing > allowed) {
            const float cut = 1.0f - allowed / closing;
            va -= n * (closingA * cut);
            vb += n * (closingB * cut);
            a.setLinearVelocity(va);
            b.setLinearVelocity(vb);
        }
        // Sunk in: each steps back half the overlap (a little short of touching, so a
        // resting pair does not jitter).
        const float overlap = reach - d - 0.01f;
        if (overlap > 0.0f) {
            btTransform ta = a.getWorldTransform(), tb = b.getWorldTransform();
            ta.setOrigin(ta.getOrigin() - n * (overlap * 0.5f));
            tb.setOrigin(tb.getOrigin() + n * (overlap * 0.5f));
            a.setWorldTransform(ta);
            b.setWorldTransform(tb);
        }
        a.activate();
        b.activate();
    }
}

}  // namespace engine
