/*
 * Drops coins onto a shelf in a real scene and checks what the bodies report and what rays and
 * spheres find. Helpers build each object with its tag, place and RigidBody, and a Feeler on the
 * shelf, trigger or target notes the tags of whatever enters it. The tests then let frames pass
 * and compare positions, notes and query results. Layers are single bits, so that a query's mask
 * can pick out one kind of body.
 */
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "support/SceneTest.h"

namespace {

constexpr unsigned kShelfLayer = 1 << 1;
constexpr unsigned kCoinLayer = 1 << 2;
constexpr float kCoinHeight = 0.07f;

// Counts what touches it. Whatever `onContact` does to the world happens after the step that found the contact.
class Feeler : public Behaviour {
public:
    std::vector<std::string> touched;
    std::function<void(GameObject&)> onContact;

    void OnCollisionEnter(GameObject& other) override { Felt(other); }
    void OnTriggerEnter(GameObject& other) override { Felt(other); }

private:
    // The tag is copied before the callback runs, so the note stays even when the callback
    // destroys the other object.
    void Felt(GameObject& other) {
        touched.push_back(other.tag);
        if (onContact) onContact(other);
    }
};

GameObject& AddBody(const std::string& tag, RigidBody::Kind kind, const Collider& collider, Vec3 at, unsigned layer) {
    GameObject& object = GameObject::Create(tag);
    object.tag = tag;
    object.position = at;
    object.Add<RigidBody>(kind, collider, RigidBody::Properties{.mass = 0.6f, .layer = layer});
    return object;
}

GameObject& AddShelf() {
    // The box is 0.2 thick and centred at -0.1, which puts its top at y = 0. A coin lying flat on
    // it therefore has its centre at 0.07 / 2 = 0.035.
    return AddBody("Shelf", RigidBody::Kind::Fixed, Collider::Box({4, 0.2f, 4}), {0, -0.1f, 0}, kShelfLayer);
}

GameObject& AddCoin(Vec3 at) {
    return AddBody("Coin", RigidBody::Kind::Dynamic, Collider::Cylinder(0.3f, kCoinHeight), at, kCoinLayer);
}

class Physical : public SceneTest {};

TEST_F(Physical, ACoinLandsOnceRestsOnTheShelfAndStandsWhileTimeDoes) {
    Feeler& shelf = AddShelf().Add<Feeler>();
    GameObject& coin = AddCoin({0, 1, 0});
    Frames();
    const Vec3 before = coin.Get<RigidBody>()->Position();
    // At scale 0 the coin is still in mid-air, so any physics step would show as a changed
    // position.
    Time::SetScale(0);
    Seconds(0.5f);
    EXPECT_EQ(coin.Get<RigidBody>()->Position(), before);

    Time::SetScale(1);
    Seconds(3);
    EXPECT_NEAR(coin.Get<RigidBody>()->Position().y, kCoinHeight / 2, 0.01f);
    EXPECT_TRUE(coin.Get<RigidBody>()->IsSleeping());
    // The coin lies on the shelf for many steps, yet its arrival is reported once.
    EXPECT_EQ(shelf.touched, std::vector<std::string>{"Coin"});
}

TEST_F(Physical, ATriggerMayDestroyWhatEntersItAndTheHandleReadsAsGone) {
    AddShelf();
    GameObject& catcher =
        AddBody("Catcher", RigidBody::Kind::Trigger, Collider::Box({1, 0.4f, 1}), {0, 0.2f, 0}, kShelfLayer);
    Feeler& feeler = catcher.Add<Feeler>();
    // The coin is destroyed from within its own contact call. The coins start at different
    // heights, so the second one arrives after the first has been dealt with.
    feeler.onContact = [](GameObject& other) { other.Destroy(); };
    Handle<GameObject> first = AddCoin({0, 1, 0});
    Handle<GameObject> second = AddCoin({0, 1.5f, 0.05f});
    Seconds(2);
    EXPECT_EQ(feeler.touched, (std::vector<std::string>{"Coin", "Coin"}));
    EXPECT_FALSE(first.Get());
    EXPECT_FALSE(second.Get());
    // The bodies must have left the physics world along with their objects. The mask keeps the
    // shelf and the catcher out of the answer.
    EXPECT_TRUE(Physics::OverlapSphere({0, 0.2f, 0}, 1, kCoinLayer).empty());
}

TEST_F(Physical, ATargetIsFoundByRaysButTouchesNothing) {
    AddShelf();
    constexpr unsigned kTouchLayer = 1 << 3;
    // The sheet lies at y = 0.5, across the coin's path from 1 down to the shelf, so a solid body
    // would stop the coin there.
    GameObject& sheet =
        AddBody("Sheet", RigidBody::Kind::Target, Collider::Box({2, 0.02f, 2}), {0, 0.5f, 0}, kTouchLayer);
    Feeler& feeler = sheet.Add<Feeler>();
    GameObject& coin = AddCoin({0, 1, 0});
    Seconds(2);
    EXPECT_TRUE(feeler.touched.empty());
    EXPECT_NEAR(coin.Get<RigidBody>()->Position().y, kCoinHeight / 2, 0.01f);
    const auto hit = Physics::Raycast({0, 5, 0}, {0, -1, 0}, 10, kTouchLayer);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, &sheet);
}

TEST_F(Physical, RaysAndSpheresFindOnlyTheLayersAskedFor) {
    GameObject& shelf = AddShelf();
    GameObject& low = AddBody("Low", RigidBody::Kind::Fixed, Collider::Sphere(0.2f), {0, 1, 0}, kCoinLayer);
    GameObject& high = AddBody("High", RigidBody::Kind::Fixed, Collider::Sphere(0.2f), {0, 2, 0}, kCoinLayer);
    Frames();

    const Vec3 down{0, -1, 0};
    const auto coin = Physics::Raycast({0, 5, 0}, down, 10, kCoinLayer);
    ASSERT_TRUE(coin);
    EXPECT_EQ(coin->object, &high);
    // The ball's centre is at 2 and its radius is 0.2, so the ray from above meets it at 2.2,
    // before it can reach the lower ball.
    EXPECT_NEAR(coin->point.y, 2.2f, 1e-3f);
    const auto floor = Physics::Raycast({0, 5, 0}, down, 10, kShelfLayer);
    ASSERT_TRUE(floor);
    EXPECT_EQ(floor->object, &shelf);
    // From y = 5 a ray of length 2.5 ends at y = 2.5, well above the shelf's top at 0.
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, down, 2.5f, kShelfLayer));

    // The sphere spans y from 0.7 to 2.3 and so reaches both balls but not the shelf. The
    // comparison also fixes the order of the results.
    EXPECT_EQ(Physics::OverlapSphere({0, 1.5f, 0}, 0.8f, kCoinLayer), (std::vector<GameObject*>{&low, &high}));
    EXPECT_EQ(Physics::OverlapSphere({0, 1.5f, 0}, 0.8f, kShelfLayer), std::vector<GameObject*>{});
    high.SetActive(false);
    Frames();
    EXPECT_EQ(Physics::OverlapSphere({0, 1.5f, 0}, 0.8f, kCoinLayer), std::vector<GameObject*>{&low});
}

}  // namespace
