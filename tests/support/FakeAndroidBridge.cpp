/*
 * Plays the Java side of Android for tests: it keeps a table of numbered fake objects and answers
 * lookups and calls by the target's kind, the member's name and the argument types. A caller goes
 * from the player class to its activity, from there to the vibrator service and then to vibrate,
 * passing the ref from one step into the next. The API level given at construction decides which
 * classes, fields and overloads exist. Lookups and calls are logged with their status, failed ones
 * included, and vibrations that would be felt are kept in a list of their own.
 */
#include "support/FakeAndroidBridge.h"

#include <algorithm>

namespace testsupport {

namespace {

using engine::BridgeStatus;
using engine::JavaArg;
using engine::JavaRef;
using engine::JavaType;
using engine::JavaValue;

constexpr std::string_view kVersion = "android.os.Build$VERSION";
constexpr std::string_view kEffect = "android.os.VibrationEffect";

// The arguments' kinds, in Java's spelling, to match a method's parameter list.
std::string Signature(std::span<const JavaArg> args) {
  std::string out;
  for (const JavaArg& a : args) {
    if (!out.empty()) out += ",";
    // The index is the position of the type in the JavaArg variant, so these cases must follow the
    // order of its alternatives. A long and an int give "long,int".
    switch (a.index()) {
      case 0:
        out += "long";
        break;
      case 1:
        out += "int";
        break;
      case 2:
        out += "String";
        break;
      case 3:
        out += "int[]";
        break;
      case 4:
        out += "long[]";
        break;
      default:
        out += "Object";
        break;
    }
  }
  return out;
}

}  // namespace

FakeAndroidBridge::FakeAndroidBridge(int apiLevel, bool hasVibrator) : apiLevel_(apiLevel), hasVibrator_(hasVibrator) {}

FakeAndroidBridge::~FakeAndroidBridge() {
  // Steps down only if it is still the current bridge, so one installed later stays in place.
  if (installed_ && &engine::AndroidBridge::Current() == this) engine::AndroidBridge::SetCurrent(nullptr);
}

void FakeAndroidBridge::Install() {
  engine::AndroidBridge::SetCurrent(this);
  installed_ = true;
}

JavaRef FakeAndroidBridge::Make(Kind kind, std::string name) {
  // Ids are not handed out again, so a ref kept after its release finds nothing instead of some
  // other object.
  const std::uint64_t id = nextId_++;
  objects_.emplace(id, FakeObject{kind, std::move(name)});
  return JavaRef{id};
}

const FakeAndroidBridge::FakeObject* FakeAndroidBridge::Find(JavaRef ref) const {
  auto it = objects_.find(ref.id);
  // Null for a ref that is unknown or released. The pointer leads into the table, so it must not
  // be kept past the ref's release.
  return it == objects_.end() ? nullptr : &it->second;
}

BridgeStatus FakeAndroidBridge::Record(std::string operation, JavaRef target, std::string_view name,
                                       std::span<const JavaArg> args, BridgeStatus status) {
  // The target is written down as text at the time of the call, so the log stays readable after
  // the object is released.
  std::string where = "null";
  if (const FakeObject* o = Find(target)) {
    switch (o->kind) {
      case Kind::Class:
        where = o->name;
        break;
      case Kind::Activity:
        where = "activity";
        break;
      case Kind::Vibrator:
        where = "vibrator";
        break;
      case Kind::Effect:
        where = o->name;
        break;
    }
  }
  calls_.push_back({std::move(operation), std::move(where), std::string(name), {args.begin(), args.end()}, status});
  return status;
}

engine::BridgeResult<JavaRef> FakeAndroidBridge::FindClass(std::string_view name) {
  // VibrationEffect came with API level 26; below that the lookup fails as on an old device.
  const bool exists = name == kVersion || name == kPlayerClass || (name == kEffect && apiLevel_ >= 26);
  const JavaRef ref = exists ? Make(Kind::Class, std::string(name)) : JavaRef{};
  Record("FindClass", ref, name, {}, exists ? BridgeStatus::Ok : BridgeStatus::ClassNotFound);
  // Reads the status back from the record just added, so the answer and the log agree.
  return {calls_.back().status, ref};
}

engine::BridgeResult<std::int32_t> FakeAndroidBridge::GetStaticInt(JavaRef type, std::string_view field) {
  const FakeObject* o = Find(type);
  // Stays empty unless the class has the field. The caller then gets 0, so only the status tells a
  // missing field from a real zero.
  std::optional<std::int32_t> value;
  if (o && o->kind == Kind::Class) {
    if (o->name == kVersion && field == "SDK_INT") value = apiLevel_;
    if (o->name == kEffect && field == "DEFAULT_AMPLITUDE") value = kDefaultAmplitude;
    // The predefined effects came with API level 29, three levels after the class itself.
    if (o->name == kEffect && apiLevel_ >= 29) {
      if (field == "EFFECT_CLICK") value = kEffectClick;
      if (field == "EFFECT_DOUBLE_CLICK") value = kEffectDoubleClick;
      if (field == "EFFECT_TICK") value = kEffectTick;
      if (field == "EFFECT_HEAVY_CLICK") value = kEffectHeavyClick;
    }
  }
  // A missing target is reported ahead of a missing field.
  const BridgeStatus status = !o ? BridgeStatus::NullTarget : value ? BridgeStatus::Ok : BridgeStatus::FieldNotFound;
  Record("GetStaticInt", type, field, {}, status);
  return {status, value.value_or(0)};
}

engine::BridgeResult<JavaRef> FakeAndroidBridge::GetStaticObject(JavaRef type, std::string_view field) {
  const FakeObject* o = Find(type);
  const bool found = o && o->kind == Kind::Class && o->name == kPlayerClass && field == "currentActivity";
  const BridgeStatus status = !o ? BridgeStatus::NullTarget : found ? BridgeStatus::Ok : BridgeStatus::FieldNotFound;
  Record("GetStaticObject", type, field, {}, status);
  // Each successful read makes a new ref, so releasing one leaves the others usable.
  return {status, found ? Make(Kind::Activity, "activity") : JavaRef{}};
}

// VibrationEffect.createOneShot(long, int) refuses a length below 1 ms and an amplitude outside
// 1..255 other than DEFAULT_AMPLITUDE, by throwing, as the platform does.
engine::BridgeResult<JavaValue> FakeAndroidBridge::CallStatic(JavaRef type, std::string_view method, JavaType returns,
                                                              std::span<const JavaArg> args) {
  const FakeObject* o = Find(type);
  const std::string signature = Signature(args);
  // Holds unless a branch below matches the class, the return type, the name and the argument
  // types together, as a Java method lookup would.
  BridgeStatus status = BridgeStatus::MethodNotFound;
  JavaRef made;
  if (!o) {
    status = BridgeStatus::NullTarget;
  } else if (o->kind == Kind::Class && o->name == kEffect && returns == JavaType::Object) {
    if (method == "createOneShot" && signature == "long,int") {
      // The matched signature guarantees these types, so std::get cannot throw here.
      const auto ms = std::get<std::int64_t>(args[0]);
      const auto amplitude = std::get<std::int32_t>(args[1]);
      if (ms <= 0 || !(amplitude == kDefaultAmplitude || (amplitude >= 1 && amplitude <= 255))) {
        status = BridgeStatus::Threw;
      } else {
        status = BridgeStatus::Ok;
        // The name carries the arguments: 20 ms at amplitude 128 becomes "createOneShot(20, 128)".
        // Call later copies it into the vibrations, where a test can see which effect was played.
        made = Make(Kind::Effect, "createOneShot(" + std::to_string(ms) + ", " + std::to_string(amplitude) + ")");
      }
    } else if (method == "createPredefined" && signature == "int" && apiLevel_ >= 29) {
      status = BridgeStatus::Ok;
      made = Make(Kind::Effect, "createPredefined(" + std::to_string(std::get<std::int32_t>(args[0])) + ")");
    }
  }
  Record("CallStatic", type, method, args, status);
  // When nothing was made the value is left at its default, so the status has to be checked first.
  return {status, made ? JavaValue{made} : JavaValue{}};
}

engine::BridgeResult<JavaValue> FakeAndroidBridge::Call(JavaRef object, std::string_view method, JavaType returns,
                                                        std::span<const JavaArg> args) {
  const FakeObject* o = Find(object);
  const std::string signature = Signature(args);
  BridgeStatus status = BridgeStatus::MethodNotFound;
  JavaValue value;
  if (!o) {
    status = BridgeStatus::NullTarget;
  } else if (o->kind == Kind::Activity) {
    if (method == "getSystemService" && signature == "String" && returns == JavaType::Object) {
      status = BridgeStatus::Ok;
      // An unknown service is no failure: the call succeeds with a null ref, as getSystemService
      // returns null.
      value = std::get<std::string>(args[0]) == "vibrator" ? Make(Kind::Vibrator, "vibrator") : JavaRef{};
    }
  } else if (o->kind == Kind::Vibrator) {
    if (method == "hasVibrator" && signature.empty() && returns == JavaType::Boolean) {
      status = BridgeStatus::Ok;
      // A device without a vibrator still answers Ok; the absence is in the value.
      value = hasVibrator_;
    } else if (method == "cancel" && signature.empty() && returns == JavaType::Void) {
      status = BridgeStatus::Ok;
      ++cancels_;
    } else if (method == "vibrate" && returns == JavaType::Void && signature == "long") {
      status = BridgeStatus::Ok;
      // Without a vibrator the call succeeds and is logged, but no vibration is added. An entry
      // has either a length, as here, or the name of an effect.
      if (hasVibrator_) vibrations_.push_back({std::get<std::int64_t>(args[0]), {}});
    } else if (method == "vibrate" && returns == JavaType::Void && signature == "Object" && apiLevel_ >= 26) {
      const FakeObject* effect = Find(std::get<JavaRef>(args[0]));
      // A null ref, a released one or an object of another kind makes the call throw instead of
      // reporting a missing method, because the overload itself was found.
      if (!effect || effect->kind != Kind::Effect) {
        status = BridgeStatus::Threw;
      } else {
        status = BridgeStatus::Ok;
        if (hasVibrator_) vibrations_.push_back({std::nullopt, effect->name});
      }
    }
  }
  // Runs after the branches, so calls that matched nothing are logged too.
  Record("Call", object, method, args, status);
  return {status, value};
}

void FakeAndroidBridge::Release(JavaRef ref) {
  if (!ref) return;
  // Logged before the erase, while the object can still be named. Releasing the same ref twice
  // logs NullTarget the second time.
  Record("Release", ref, {}, {}, Find(ref) ? BridgeStatus::Ok : BridgeStatus::NullTarget);
  objects_.erase(ref.id);
}

std::vector<FakeAndroidBridge::CallRecord> FakeAndroidBridge::CallsNamed(std::string_view name) const {
  // Matches the class, field or method name, not the operation, so "vibrate" finds calls of both
  // overloads. The records are copies and outlast ClearRecords.
  std::vector<CallRecord> out;
  std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(out),
               [&](const CallRecord& c) { return c.name == name; });
  return out;
}

void FakeAndroidBridge::ClearRecords() {
  // The objects stay in the table, so refs the code under test already holds go on working and a
  // test can count from here.
  calls_.clear();
  vibrations_.clear();
  cancels_ = 0;
}

}  // namespace testsupport
